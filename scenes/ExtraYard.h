#pragma once

#include <string>

#include "platform/core/Vector3.h"

namespace platform {
class GameObject;
class Scene;
class Transform;
struct Material;
}  // namespace platform

namespace scenes {

// The yard behind the house under a cold moon: muddy ground, high stone walls,
// the house's back wall with its door, the lane beyond the exit door, a
// crate and a bench, the moonlight and lanterns, the fog and the wind.
class ExtraYard {
public:
    static void Build(platform::Scene& scene);

    // A solid box from `min` to `max` with a drawn box to match.
    static platform::GameObject& Block(platform::Transform* parent, std::string name, platform::Vector3 min,
                                       platform::Vector3 max, const platform::Material& look, int layer,
                                       bool navigation);
};

}  // namespace scenes
