#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Camera;
}

namespace menus {

// Gives the player's camera the stored field of view, every frame, so the panel's slider shows at once.
class FieldOfViewSetting : public platform::Behaviour {
public:
    platform::Camera* playerCamera = nullptr;  // the object's own when unset

protected:
    void Awake() override;
    // The eyes are handed back at the end of a frame: they must not draw one frame at the old angle.
    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace menus
