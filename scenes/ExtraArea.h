#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// Builds scene 2, the extra area behind the house: the yard, the player with
// the house's own rig, the items, the boss, the madman, the way out, the
// cutscene that opens it, and the house's pause.
class ExtraArea {
public:
    static void Build(platform::Scene& scene);
};

}  // namespace scenes
