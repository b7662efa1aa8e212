/*
 * Draws one period of seeded white noise into a table up front; lookups by time wrap round it, so
 * each pass repeats exactly.
 */
#include "content/sounds/NoiseLoop.h"

#include <cmath>

#include "content/sounds/Noise.h"
#include "content/sounds/Signal.h"

namespace content {

// Sizing only, nothing will read the noise.
NoiseLoop::NoiseLoop(std::uint32_t seed, int sampleRate, float period)
    : rate_(sampleRate),
      table_(Signal::SizingOnly::active() ? 1 : static_cast<std::size_t>(std::max(1.0f, period * sampleRate))) {
    Noise noise(seed);
    for (float& s : table_) s = noise.White();
}

float NoiseLoop::At(float seconds) const {
    auto n = static_cast<long>(table_.size());
    long i = std::lround(seconds * rate_) % n;
    // The remainder keeps the time's sign: in a table of 100, -1 becomes 99.
    return table_[static_cast<std::size_t>(i < 0 ? i + n : i)];
}

}  // namespace content
