/*
 * Turns its own transform about the vertical axis by the mouse's horizontal axis: a reading of 2
 * at sensitivity 100 in a 0.02 second frame turns it 4 degrees.
 */
#include "player/MouseLookBed.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace player {

void MouseLookBed::Start() {
    rootTransform = &transform();
    if (!playerCamera)
        if (auto* camera = gameObject().GetComponentInChildren<platform::Camera>(true)) playerCamera = &camera->transform();
}

void MouseLookBed::Update() {
    const float degrees = platform::Input::GetAxis("Mouse X") * mouseSensitivity * platform::Time::deltaTime();
    rootTransform->Rotate(platform::Vector3::up(), degrees);
}

}  // namespace player
