#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// Builds scene 1, the house: structure and furniture from HouseLayout, the
// lights, the player rig and the pieces other builders add.
class House {
public:
    static void Build(platform::Scene& scene);
};

}  // namespace scenes
