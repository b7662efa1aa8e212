#pragma once

#include "platform/core/Behaviour.h"

namespace player {

// Keeps the input on the player's stored bindings, so a change on the settings page acts from the next frame,
// and takes the pad's buttons off the player's actions while the game is paused.
class ControlBindings : public platform::Behaviour {
protected:
    void Awake() override;
    void Update() override;
};

}  // namespace player
