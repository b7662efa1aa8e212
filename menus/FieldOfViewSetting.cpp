#include "menus/FieldOfViewSetting.h"

#include <algorithm>
#include <cmath>

#include "menus/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace menus {

float FieldOfViewSetting::HeightFor(float storedDegrees, float aspect) {
    constexpr double kStoredShape = 16.0 / 9, kNarrowest = 4.0 / 3;
    // The width a 16:9 screen sees, kept on every other shape: a long phone sees no wider and gets no
    // fish-eye at the edges. Screens narrower than 4:3 (a phone held upright) keep a 4:3 screen's height
    // rather than climb towards a fish-eye the other way.
    const double halfHeight = std::tan(storedDegrees * M_PI / 360) * kStoredShape / std::max<double>(aspect, kNarrowest);
    return static_cast<float>(std::atan(halfHeight) * 360 / M_PI);
}

void FieldOfViewSetting::Awake() {
    if (!playerCamera) playerCamera = gameObject().GetComponent<platform::Camera>();
}

void FieldOfViewSetting::Update() {
    if (playerCamera)
        playerCamera->fieldOfView = HeightFor(static_cast<float>(GameSettings::kFieldOfView.Read()), playerCamera->aspect());
}

}  // namespace menus
