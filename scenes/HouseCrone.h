#pragma once

#include <vector>

namespace platform {
class GameObject;
class Scene;
struct Prefab;
}  // namespace platform

namespace scenes {

// What Crone takes from the rest of the house; all optional.
struct HouseCroneRefs {
    std::vector<platform::GameObject*> uiObjectsToHide;
    platform::GameObject* attackScreenEffect = nullptr;
    const platform::Prefab* trapTemplate = nullptr;
};

// Crone in the ground-floor hall with her patrol round over both floors and
// the stairs, and the places where she may lay a trap. Returns her object for
// the day cycle and the death reset.
platform::GameObject& AddHouseCrone(platform::Scene& scene, const HouseCroneRefs& refs);

}  // namespace scenes
