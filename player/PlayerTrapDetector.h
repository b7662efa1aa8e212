#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace player {

class BearTrapManager;

// On the player: hands every idle trap the player walks into to the manager.
class PlayerTrapDetector : public platform::Behaviour {
public:
    BearTrapManager* trapManager = nullptr;
    std::string trapTag = "beartrap";

    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace player
