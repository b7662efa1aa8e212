#pragma once

namespace content {

// A phase-accumulating oscillator; the frequency may change every sample,
// which gives glides and vibrato without clicks.
class Oscillator {
public:
    enum class Shape { Sine, Triangle, Saw, Square };

    Oscillator(Shape shape, int sampleRate, float phase = 0) : shape_(shape), rate_(sampleRate), phase_(phase) {}
    float Next(float frequency);

private:
    Shape shape_;
    int rate_;
    float phase_;  // in cycles, [0, 1)
};

}  // namespace content
