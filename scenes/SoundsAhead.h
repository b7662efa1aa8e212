#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace scenes {

// Asks for sounds to be made once any of the watched objects is shown, then
// stops watching: a sound that can only be played with a certain item in
// hand is made on the background thread as the item is taken, seconds before
// it can be heard, rather than at load.
class SoundsAhead : public platform::Behaviour {
public:
    std::vector<const platform::GameObject*> watched;
    std::vector<std::string_view> clips;

protected:
    void Update() override;
};

}  // namespace scenes
