/*
 * A plain colour value with a few constants, channel-wise arithmetic and blending, usable at
 * compile time. Nothing clamps the channels.
 */
#pragma once

namespace platform {

// Linear RGBA, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Opaque white, which leaves another colour unchanged when multiplied.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    // Alpha multiplies as well, so two half-transparent colours give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Unclamped: t outside 0..1 goes past the ends.
    static constexpr Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Exact float comparison, with no tolerance.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
