/*
 * Turns a frequency and a Q into five coefficients, then filters a stream one sample at a time.
 * The factories and SetBandPass all go through Design, which leaves the sample history alone, so
 * retuning mid-stream carries on from the last outputs. Process must get its samples in order.
 */
#include "content/sounds/Biquad.h"

#include <algorithm>
#include <cmath>

namespace content {

Biquad Biquad::LowPass(int sampleRate, float cutoff, float q) {
    Biquad f(Kind::Low, sampleRate);
    f.Design(cutoff, q);
    return f;
}

Biquad Biquad::HighPass(int sampleRate, float cutoff, float q) {
    Biquad f(Kind::High, sampleRate);
    f.Design(cutoff, q);
    return f;
}

Biquad Biquad::BandPass(int sampleRate, float centre, float q) {
    Biquad f(Kind::Band, sampleRate);
    f.Design(centre, q);
    return f;
}

void Biquad::SetBandPass(float centre, float q) {
    kind_ = Kind::Band;
    Design(centre, q);
}

void Biquad::Design(float frequency, float q) {
    // Kept below Nyquist so a sweep can't make the filter unstable.
    frequency = std::clamp(frequency, 10.0f, 0.45f * static_cast<float>(rate_));
    float w = 6.28318530718f * frequency / static_cast<float>(rate_);
    float c = std::cos(w);
    // The floor on q keeps a zero from dividing and a negative from flipping alpha's sign.
    float alpha = std::sin(w) / (2 * std::max(q, 0.05f));
    float a0 = 1 + alpha;
    switch (kind_) {
        case Kind::Low:
            b0_ = (1 - c) / 2;
            b1_ = 1 - c;
            b2_ = (1 - c) / 2;
            break;
        case Kind::High:
            b0_ = (1 + c) / 2;
            b1_ = -(1 + c);
            b2_ = (1 + c) / 2;
            break;
        case Kind::Band:
            b0_ = alpha;
            b1_ = 0;
            b2_ = -alpha;
            break;
    }
    // Scaling by a0 once here spares Process a division per sample.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slot is filled first, or x1_ would be overwritten before x2_ takes it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace content
