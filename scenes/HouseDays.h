#pragma once

#include <vector>

namespace platform {
class Behaviour;
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace scenes {

// What the day cycle switches, made by the house builder first.
struct HouseDaysRefs {
    platform::GameObject* playerBody = nullptr;
    platform::Behaviour* playerMovement = nullptr;
    platform::Transform* playerEye = nullptr;  // where the wake-up camera comes to rest
    std::vector<platform::GameObject*> playerUIs;
    std::vector<platform::GameObject*> enemies;
};

// The day cycle: black screen, the five days' title cards, the game-over
// panel and the wake-up camera rising from the start bedroom's bed.
void AddHouseDays(platform::Scene& scene, const HouseDaysRefs& refs);

}  // namespace scenes
