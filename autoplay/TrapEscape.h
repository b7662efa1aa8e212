#pragma once

#include <map>

#include "platform/core/Vector3.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace autoplay {

class Driver;
class Senses;

// Getting out of a leg trap: a trap snapped shut round the feet holds the
// body where it is; look down at it and hold the release key until it opens.
class TrapEscape {
public:
    // True while working free; the driver then has its orders for the frame.
    bool Step(platform::Scene& scene, const Senses& senses, Driver& driver, float now);

private:
    platform::GameObject* TrapAtFeet(platform::Scene& scene, const Senses& senses, float now) const;

    const platform::GameObject* trap_ = nullptr;
    float since_ = 0;
    platform::Vector3 lastFeet_;
    float stillSince_ = 0;
    // Traps at the feet that offered no release (lying open, or just let go), passed over until then.
    std::map<const platform::GameObject*, float> passed_;
};

}  // namespace autoplay
