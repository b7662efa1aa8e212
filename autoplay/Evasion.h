#pragma once

#include <map>
#include <optional>

#include "autoplay/DoorOpener.h"
#include "autoplay/Navigator.h"
#include "platform/core/Vector3.h"

namespace platform {
class Scene;
}

namespace autoplay {

class Driver;
class Senses;

// Keeping away from the hunter: when she is seen near or heard close, make
// for a bed on this side of her and hide under it, or run; come out once all
// is quiet, opening the doors in the way. Her whereabouts are only what was last seen or heard of her.
class Evasion {
public:
    // True while evading; the driver then has its orders for the frame.
    bool Step(platform::Scene& scene, const Senses& senses, Driver& driver, float now);

private:
    enum class Mode { None, Flee, ToBed, Hidden };
    void Flee(const Senses& senses, float now);
    // The side of a bed within `within` that is nearer than she is.
    bool NearBed(const Senses& senses, float within, float now, platform::Vector3& side) const;

    Mode mode_ = Mode::None;
    Navigator navigator_;
    // A bed or a way out behind a shut door is no use unless the door is opened on the way.
    DoorOpener doors_;
    platform::Vector3 her_;
    platform::Vector3 bed_;
    // Bed sides that could not be hidden from (by their index), and until when they are passed over.
    std::map<std::size_t, float> badSides_;
    float lastNoticed_ = -1e9f;
    float modeSince_ = 0;
    float replanAt_ = 0;
};

}  // namespace autoplay
