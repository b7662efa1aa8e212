/*
 * Steps a phase counted in cycles and shapes its value before the step into one sample per call.
 */
#include "content/sounds/Oscillator.h"

#include <cmath>

namespace content {

float Oscillator::Next(float frequency) {
    float p = phase_;
    phase_ += frequency / static_cast<float>(rate_);
    // Floor wraps both ways: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    phase_ -= std::floor(phase_);
    switch (shape_) {
        case Shape::Sine:
            return std::sin(p * 6.28318530718f);
        case Shape::Triangle:
            return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        case Shape::Saw:
            return 2 * p - 1;
        case Shape::Square:
            return p < 0.5f ? 1.0f : -1.0f;
    }
    return 0;
}

}  // namespace content
