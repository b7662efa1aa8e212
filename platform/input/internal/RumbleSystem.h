#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"

namespace platform {

// One rumble request as the null device records it.
struct RumbleRequest {
    double time;  // game time of the request
    float low, high, seconds;
};

// Sends rumble to the pads, or with no window records what was asked.
class RumbleSystem : public EngineSystem {
public:
    int order() const override { return 50; }
    void Rumble(float low, float high, float seconds);
    const std::vector<RumbleRequest>& requests() const { return requests_; }

private:
    std::vector<RumbleRequest> requests_;
};

}  // namespace platform
