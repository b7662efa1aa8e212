#include "content/sounds/Noise.h"

namespace content {

float Noise::White() {
    // xorshift32: fast, and plenty for audio noise.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

float Noise::Pink() {
    // Paul Kellet's economy filter: three leaky integrators of white noise.
    float w = White();
    pink_[0] = 0.99765f * pink_[0] + w * 0.0990460f;
    pink_[1] = 0.96300f * pink_[1] + w * 0.2965164f;
    pink_[2] = 0.57000f * pink_[2] + w * 1.0526913f;
    return (pink_[0] + pink_[1] + pink_[2] + w * 0.1848f) * 0.25f;
}

}  // namespace content
