#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// Floors, walls, stairs, furniture, loose boxes, the cellar's dust sheet and
// lights of the house, as HouseLayout describes them. Floors are solid slabs
// tagged "Golv" (the hunter's footstep ray finds them) with a thin top skin
// tagged "golv" on layer 2 (falling objects hear it; rays pass it by
// default). Everything static is navigation geometry.
class HouseStructure {
public:
    static void Build(platform::Scene& scene);
};

}  // namespace scenes
