#pragma once

#include <array>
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
    // The keys and tools of each of the four layouts; the stored choice shows one.
    std::array<std::vector<platform::GameObject*>, 4> itemSets;
};

// What the main menu's choices do in the house: the item layout, Crone there or not, the chosen music, the
// three optional objects, the outline switch; and the settings panel that Escape (or the touch scheme's button) opens.
void AddHouseMenuChoices(platform::Scene& scene, const HouseMenuChoicesRefs& refs);

}  // namespace scenes
