#pragma once

#include <cstdint>
#include <vector>

namespace content {

// White noise that repeats every `period` seconds, for layers of a loop.
class NoiseLoop {
public:
    NoiseLoop(std::uint32_t seed, int sampleRate, float period);
    // The sample at `seconds`, wrapped into the period.
    float At(float seconds) const;

private:
    int rate_;
    std::vector<float> table_;
};

}  // namespace content
