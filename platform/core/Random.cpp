/*
 * Generates repeatable pseudo-random numbers from one 64-bit state. Every draw goes through
 * NextU32 and advances that state, so adding or reordering draws changes all later results. The
 * static calls use the current Engine's generator.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace platform {

void Random::Seed(std::uint32_t seed) {
    // splitmix64 spreads small seeds over the whole state.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The low bit is forced on because xorshift can never leave an all-zero state.
    state_ = (z ^ (z >> 31)) | 1;
}

std::uint32_t Random::NextU32() {
    // xorshift64*: the same sequence on every machine and standard library.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// Keeps 24 bits, which a float holds exactly; the largest, 16777215, gives exactly 1.
float Random::NextFloat01() { return static_cast<float>(NextU32() >> 8) / 16777215.0f; }

int Random::NextInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of two ints can exceed an int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextU32() % span));
}

Vector3 Random::NextInsideUnitSphere() {
    for (;;) {
        // Draws from the enclosing cube until a point lands in the sphere, so the number of draws
        // varies.
        Vector3 p{NextFloat01() * 2 - 1, NextFloat01() * 2 - 1, NextFloat01() * 2 - 1};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Engine::Current().random().NextInt(minInclusive, maxExclusive);
}

float Random::Range(float min, float max) { return min + (max - min) * Engine::Current().random().NextFloat01(); }
float Random::value() { return Engine::Current().random().NextFloat01(); }
Vector3 Random::insideUnitSphere() { return Engine::Current().random().NextInsideUnitSphere(); }

}  // namespace platform
