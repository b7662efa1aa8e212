#pragma once

#include <vector>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace player {
class PlayerMovement;
}

namespace menus {
class SettingsManager;
}

namespace scenes {

struct PausePanelRefs {
    player::PlayerMovement* playerMovement = nullptr;
    std::vector<platform::GameObject*> playerUIs;  // the on-screen controls, hidden while the panel is open
    platform::GameObject* music = nullptr;         // what the panel's music switch turns on and off
    bool touch = false;
};

// The pause of both game scenes: Escape (the pad's Start, or the touch scheme's settings button) stops the
// game and opens the settings panel with its own page (look speed, music), the pages every settings panel
// has, continue, and the way back to the main menu. On the touch scheme the scene's controls stand where the
// player arranged them, and the panel's touch page moves them. Call once every control of the scene is built.
menus::SettingsManager& AddPausePanel(platform::Scene& scene, const PausePanelRefs& refs);

}  // namespace scenes
