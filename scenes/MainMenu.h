#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// Builds scene 0, the main menu: Crone standing in a dim room behind the title, the start and quit
// buttons, and the settings panel with every choice the game keeps between runs.
class MainMenu {
public:
    static void Build(platform::Scene& scene);
};

}  // namespace scenes
