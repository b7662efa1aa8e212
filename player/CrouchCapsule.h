#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class CharacterController;
class Transform;
}  // namespace platform

namespace player {

// Part of the player rig: the crouch clips lower a rig transform, and this
// shrinks the character controller with it (feet kept on the floor), so a
// crouched player fits under a table. The controller's owner never resizes it.
class CrouchCapsule : public platform::Behaviour {
public:
    platform::CharacterController* controller = nullptr;
    platform::Transform* rig = nullptr;  // moved down by the crouch clip
    float standingHeight = 1.7f;
    float crouchedHeight = 0.8f;
    float rigDrop = 0.7f;  // how far the clip lowers the rig when fully crouched

protected:
    void Start() override;
    // Late, after the clips have posed the rig this frame.
    void LateUpdate() override;
};

}  // namespace player
