#pragma once

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace noise {
class NoiseDisplay;
}

namespace scenes {

struct HouseNoiseDisplay {
    platform::GameObject* canvas = nullptr;
    noise::NoiseDisplay* display = nullptr;
};

// The marks that show the house's noises at the screen's edge and the loudness
// bar, on their own canvas; switched on by the stored "NoiseDisplay" choice.
HouseNoiseDisplay AddHouseNoiseDisplay(platform::Scene& scene, platform::Transform* eye);

}  // namespace scenes
