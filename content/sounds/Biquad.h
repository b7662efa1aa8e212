#pragma once

namespace content {

// Second-order filter after the RBJ audio cookbook. The cutoff may be moved
// while running (sweeps) with SetBandPass.
class Biquad {
public:
    static Biquad LowPass(int sampleRate, float cutoff, float q = 0.707f);
    static Biquad HighPass(int sampleRate, float cutoff, float q = 0.707f);
    // Constant 0 dB peak gain at the centre.
    static Biquad BandPass(int sampleRate, float centre, float q);

    void SetBandPass(float centre, float q);
    float Process(float x);

private:
    enum class Kind { Low, High, Band };
    Biquad(Kind kind, int sampleRate) : kind_(kind), rate_(sampleRate) {}
    void Design(float frequency, float q);

    Kind kind_;
    int rate_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace content
