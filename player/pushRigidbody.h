#pragma once

#include "platform/core/Behaviour.h"

namespace player {

// On the player's body: walking into a loose dynamic body shoves it along.
class pushRigidbody : public platform::Behaviour {
public:
    float pushPower = 0;

    void OnControllerColliderHit(const platform::ControllerColliderHit& hit) override;
};

}  // namespace player
