#pragma once

#include <cstdint>

#include "platform/core/Vector3.h"

namespace platform {

// The game's one random generator. Seeded once per run, so a headless run
// with the same seed repeats itself exactly.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) { Seed(seed); }
    void Seed(std::uint32_t seed);

    // Whole number in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();

    std::uint32_t NextU32();
    float NextFloat01();  // [0, 1]
    int NextInt(int minInclusive, int maxExclusive);
    Vector3 NextInsideUnitSphere();

private:
    std::uint64_t state_ = 0;
};

}  // namespace platform
