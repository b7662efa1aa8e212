#pragma once

namespace platform {
class SceneManager;
}

namespace scenes {

// Registers the game's three scenes: 0 the main menu, 1 "GameScene" the house, 2 the extra area.
void RegisterAll(platform::SceneManager& manager);

}  // namespace scenes
