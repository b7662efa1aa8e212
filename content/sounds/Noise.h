#pragma once

#include <cstdint>

namespace content {

// Seeded noise sources, so every build of a clip is the same sound.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}

    // Uniform in [-1, 1).
    float White();
    // Roughly -3 dB per octave: softer, like air or cloth.
    float Pink();
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * (White() * 0.5f + 0.5f); }

private:
    std::uint32_t state_;
    float pink_[3] = {0, 0, 0};
};

}  // namespace content
