#pragma once

#include <optional>

#include "autoplay/Navigator.h"
#include "platform/core/Vector3.h"

namespace platform {
class Scene;
}

namespace autoplay {

class Driver;
class Senses;

// Keeping away from the hunter: run when she is in sight and near, hide
// under a bed or crouch when she is heard close, come out once all is quiet.
class Evasion {
public:
    // True while evading; the driver then has its orders for the frame.
    bool Step(platform::Scene& scene, const Senses& senses, Driver& driver, float now);

private:
    enum class Mode { None, Flee, ToBed, Hidden, Crouched };
    void Flee(const Senses& senses, float now);
    bool NearBed(const Senses& senses, platform::Vector3& side) const;

    Mode mode_ = Mode::None;
    Navigator navigator_;
    float lastNoticed_ = -1e9f;
    float modeSince_ = 0;
    float replanAt_ = 0;
};

}  // namespace autoplay
