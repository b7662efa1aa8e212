#include "menus/FieldOfViewSetting.h"

#include "menus/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace menus {

void FieldOfViewSetting::Awake() {
    if (!playerCamera) playerCamera = gameObject().GetComponent<platform::Camera>();
}

void FieldOfViewSetting::Update() {
    if (playerCamera) playerCamera->fieldOfView = static_cast<float>(GameSettings::kFieldOfView.Read());
}

}  // namespace menus
