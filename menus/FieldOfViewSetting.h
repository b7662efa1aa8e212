#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Camera;
}

namespace menus {

// Gives the player's camera the stored field of view, every frame, so the panel's slider shows at once.
// The stored angle is the view's height on a 16:9 screen; other screen shapes keep the width it gives.
class FieldOfViewSetting : public platform::Behaviour {
public:
    platform::Camera* playerCamera = nullptr;  // the object's own when unset

    // The camera's vertical angle for the stored angle on a screen of `aspect` (width over height).
    static float HeightFor(float storedDegrees, float aspect);

protected:
    void Awake() override;
    // The eyes are handed back at the end of a frame: they must not draw one frame at the old angle.
    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace menus
