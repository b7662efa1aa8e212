#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {
class Transform;
}

namespace player {

class PlayerMovement;

// On the player's body: a body that has fallen out of the level (through a
// gap, an open doorway, a missed collider) is put back at the spawn point
// instead of falling for the rest of the run.
class FallOutOfWorldGuard : public platform::Behaviour {
public:
    float killHeight = -30;
    // Where the body goes back to; without one, where it stood when the scene began.
    platform::Transform* spawnPoint = nullptr;
    PlayerMovement* playerMovement = nullptr;

    void Start() override;
    void LateUpdate() override;

private:
    platform::Vector3 startPosition_;
};

}  // namespace player
