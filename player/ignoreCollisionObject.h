#pragma once

#include "platform/core/Behaviour.h"

namespace player {

// On an object with a trigger volume: once the player has been inside it,
// the player passes through this object's solid collider for good.
class ignoreCollisionObject : public platform::Behaviour {
public:
    void OnTriggerStay(platform::Collider& other) override;
};

}  // namespace player
