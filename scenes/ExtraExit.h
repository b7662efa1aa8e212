#pragma once

#include <vector>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

struct ExtraExitRefs {
    platform::GameObject* player = nullptr;
    platform::GameObject* pliers = nullptr;     // the pliers' hand object
    platform::GameObject* brickPile = nullptr;  // one of the exit door's locks
    std::vector<platform::GameObject*> uiObjectsToHide;
};

// The way out: the exit door in the north wall with the chain across it and
// its escape camera, the lever on the east wall and the gate it sinks in the
// lane beyond, the teddy bear on the bench with its scare, and at the lane's
// end the trigger of the ending and what the ending shows.
void AddExtraExit(platform::Scene& scene, const ExtraExitRefs& refs);

}  // namespace scenes
