#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// Bakes the house's light into its walls, floors and furniture once they all
// stand: the lamps of each room (shadowed by what stands between), the
// ambient, darker in corners and where surfaces meet. What never moves then
// costs no lamp at all when drawn; what moves (doors, Crone, items) is still
// lit by the lamps every frame.
class HouseLighting {
public:
    static void Bake(platform::Scene& scene);
};

}  // namespace scenes
