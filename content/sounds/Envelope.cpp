/*
 * Computes the level at any time from the fields alone, so calls may come in any order.
 */
#include "content/sounds/Envelope.h"

#include <algorithm>
#include <cmath>

namespace content {

float Envelope::At(float t) const {
    if (t < 0) return 0;
    float level;
    // An attack of 0 never enters this branch, so nothing divides by zero.
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + hold) {
        level = 1;
    } else {
        float d = t - attack - hold;
        // exp(-6.9) is -60 dB.
        float fall = decay > 0 ? std::exp(-6.9078f * d / decay) : 0.0f;
        level = sustain + (1 - sustain) * fall;
    }
    if (releaseAt >= 0 && t > releaseAt) level *= std::max(0.0f, 1 - (t - releaseAt) / std::max(release, 1e-4f));
    return level;
}

}  // namespace content
