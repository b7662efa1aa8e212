#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Transform;
}

namespace player {

// The view from under a bed: the mouse turns it left and right, nothing more.
class MouseLookBed : public platform::Behaviour {
public:
    float mouseSensitivity = 100;
    platform::Transform* playerCamera = nullptr;
    platform::Transform* rootTransform = nullptr;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace player
