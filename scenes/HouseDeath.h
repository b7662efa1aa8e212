#pragma once

#include <vector>

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace player {
class PlayerDeath;
}

namespace scenes {

// What the death takes from the player rig, made by the house builder first.
struct HouseDeathRefs {
    platform::GameObject* playerBody = nullptr;  // gets the death; carries the pickup system
    platform::Transform* headRig = nullptr;      // plays "PlayerDie" and is put back after it
};

struct HouseDeath {
    player::PlayerDeath* death = nullptr;
    platform::GameObject* attackScreenEffect = nullptr;  // for Crone to show while she strikes
};

// The blood screen, the red flash of an attack, the "PlayerDie" clip on the
// head rig and the death on the player's body.
HouseDeath AddHousePlayerDeath(platform::Scene& scene, const HouseDeathRefs& refs);

// Once the day cycle and the enemies exist: the death's day manager, and each
// enemy with its AI and a spawn point where it stands now.
void ConnectHousePlayerDeath(platform::Scene& scene, player::PlayerDeath& death,
                             const std::vector<platform::GameObject*>& enemies);

}  // namespace scenes
