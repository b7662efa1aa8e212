#pragma once

#include "platform/core/Vector3.h"

namespace autoplay {

class Driver;
class Senses;

// Fighting with a chaser at the heels: round and round the foe at a run,
// near enough that every swing reaches it, swinging as often as the blade
// allows. A chaser slower than the run, cutting inside the circle, stays
// behind by more than the length of his arm.
class Kite {
public:
    Kite(platform::Vector3 centre, float radius) : centre_(centre), radius_(radius) {}

    void Step(const Senses& senses, Driver& driver, float now);

private:
    platform::Vector3 centre_;
    float radius_;
    // Which way round (+1 or -1); 0 until the first step picks.
    float turn_ = 0;
    float lastSwing_ = -1e9f;
};

}  // namespace autoplay
