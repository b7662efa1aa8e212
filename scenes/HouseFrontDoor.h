#pragma once

#include <vector>

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace scenes {

// What the front door takes from the rest of the house.
struct HouseFrontDoorRefs {
    platform::Transform* player = nullptr;
    // Hand objects of the tools and of the front-door key.
    platform::GameObject* padlockKey = nullptr;
    platform::GameObject* codePaper = nullptr;
    platform::GameObject* hammer = nullptr;
    platform::GameObject* pliers1 = nullptr;
    platform::GameObject* pliers2 = nullptr;
    platform::GameObject* doorKey = nullptr;
    std::vector<platform::GameObject*> enemies;
};

// The front door, shut in its doorway, with its five locks on the hall side:
// a padlock on a hasp, a combination lock on a lever, a board across the
// frame on a hinge and two wires with their lamps. The hint pictures and the
// blackout sit on a canvas of their own.
void AddHouseFrontDoor(platform::Scene& scene, const HouseFrontDoorRefs& refs);

}  // namespace scenes
