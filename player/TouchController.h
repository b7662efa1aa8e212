#pragma once

#include "platform/core/Behaviour.h"

namespace player {

class PlayerMovement;

// Marks the on-screen control set and which controller it drives.
class TouchController : public platform::Behaviour {
public:
    PlayerMovement* playerMovement = nullptr;
};

}  // namespace player
