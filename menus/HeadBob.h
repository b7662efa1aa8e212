#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {
class Animation;
class Transform;
}  // namespace platform

namespace menus {

// The eyes rise and fall a little with each step and sway a touch from foot to foot, in time with the
// ground the body covers, and settle when it stops; the stored camera-shake share scales it (0: none).
// Sits on the head's rig and leaves it alone while one of the rig's own clips (a hard landing) plays.
class HeadBob : public platform::Behaviour {
public:
    platform::Transform* body = nullptr;         // what walks
    platform::Animation* animation = nullptr;    // the rig's own, when unset
    platform::Vector3 restPosition;              // local
    float height = 0.03f;  // metres up and down at full pace
    float sway = 0.015f;   // metres side to side
    float stride = 0.75f;  // metres a step
    float fullPace = 3;    // metres a second where the bob is whole

    // The rig's offset from rest at step phase `phase` (half a turn a step) and share `amount` (0..1).
    platform::Vector3 Offset(float phase, float amount) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    platform::Vector3 last_;
    float phase_ = 0, amount_ = 0;
};

}  // namespace menus
