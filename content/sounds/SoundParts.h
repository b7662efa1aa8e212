#pragma once

#include <cstdint>
#include <initializer_list>

#include "content/sounds/Signal.h"

namespace content {

// Physical building blocks the clips are made of. Each adds one event into a
// signal at `at` seconds.
class SoundParts {
public:
    // A low body blow: a sine starting at freq × (1 + glide) and falling to freq.
    static void Thump(Signal& s, float at, float freq, float glide, float decay, float gain);
    // A burst of band-limited noise (centre, q) dying away over `decay`.
    static void NoiseHit(Signal& s, float at, std::uint32_t seed, float centre, float q, float decay, float gain);
    // A bright, short tick of high-passed noise.
    static void Click(Signal& s, float at, std::uint32_t seed, float cutoff, float decay, float gain);
    // Ringing of a struck object: inharmonic partials with their own decays.
    struct Mode {
        float freq;
        float decay;
        float amp;
    };
    static void Ring(Signal& s, float at, std::initializer_list<Mode> modes, float gain);
    // Wood or a hinge under strain: stick-slip pulses whose rate glides from
    // `rateFrom` to `rateTo` (pulses per second), coloured by body resonances.
    static void Creak(Signal& s, float at, float length, float rateFrom, float rateTo, float resonance,
                      std::uint32_t seed, float gain);
    // Cloth: soft noise in a band sweeping from `from` to `to` Hz, in gusts.
    static void Rustle(Signal& s, float at, float length, float from, float to, std::uint32_t seed, float gain);
    // Air pushed by a fast swing: a noise band rising and falling with speed.
    static void Whoosh(Signal& s, float at, float length, float low, float high, std::uint32_t seed, float gain);
};

}  // namespace content
