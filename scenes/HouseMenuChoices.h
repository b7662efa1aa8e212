#pragma once

#include <vector>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace player {
class PlayerMovement;
}

namespace scenes {

struct HouseMenuChoicesRefs {
    platform::GameObject* crone = nullptr;
    player::PlayerMovement* playerMovement = nullptr;
    std::vector<platform::GameObject*> playerUIs;  // the on-screen controls, hidden while the panel is open
    bool touch = false;
};

// What the main menu's choices do in the house: Crone there or not, the chosen music, the three optional
// objects, the outline switch; and the settings panel that Escape (or the touch scheme's button) opens.
void AddHouseMenuChoices(platform::Scene& scene, const HouseMenuChoicesRefs& refs);

}  // namespace scenes
