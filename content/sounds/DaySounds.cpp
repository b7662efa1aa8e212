#include "content/sounds/DaySounds.h"

#include <cmath>

#include "content/sounds/Biquad.h"
#include "content/sounds/Envelope.h"
#include "content/sounds/Noise.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/Signal.h"
#include "content/sounds/SoundParts.h"

namespace content {

namespace {

using P = SoundParts;

// A cracked funeral bell far off, with a low beating drone rising under it:
// the minor third and the flattened partials make it sour rather than solemn.
Signal DayToll(int rate) {
    Signal s(rate, 4.5f);
    const float f = 196;
    P::Ring(s, 0,
            {{f * 0.5f, 6.0f, 0.7f}, {f, 4.5f, 1}, {f * 1.19f, 3.8f, 0.75f}, {f * 1.46f, 3.0f, 0.45f},
             {f * 1.98f, 2.4f, 0.5f}, {f * 2.43f, 1.7f, 0.3f}, {f * 2.97f, 1.2f, 0.22f}, {f * 4.07f, 0.7f, 0.12f}},
            0.8f);
    P::Thump(s, 0, 60, 0.3f, 0.5f, 0.35f);
    Oscillator low(Oscillator::Shape::Sine, rate), beat(Oscillator::Shape::Sine, rate);
    Noise breath(601);
    Biquad air = Biquad::BandPass(rate, 300, 0.8f);
    s.Layer(0, 4.5f, [&](float t) {
        const float swell = std::sin(3.14159265f * std::fmin(t / 4.5f, 1.0f));
        return swell * (0.16f * low.Next(49) + 0.14f * beat.Next(51.5f) + 0.25f * air.Process(breath.Pink()));
    });
    s.NormalizePeak(0.75f);
    s.FadeEdges(0.01f, 0.6f);
    return s;
}

// A sharp breath in, the bed's springs and sheets as the sleeper sits up, and
// the boards taking the weight when the feet reach the floor.
Signal WakeUp(int rate) {
    Signal s(rate, 3.2f);
    Noise gasp(611);
    Biquad throat = Biquad::BandPass(rate, 700, 1.2f);
    const Envelope breath = [] {
        Envelope e;
        e.attack = 0.12f;
        e.hold = 0.35f;
        e.decay = 0.5f;
        return e;
    }();
    s.Layer(0.05f, 0.9f, [&](float t) {
        throat.SetBandPass(700 + 1300 * std::fmin(t / 0.45f, 1.0f), 1.2f);
        return breath.At(t) * throat.Process(gasp.White()) * 0.9f;
    });
    P::Creak(s, 0.55f, 0.6f, 140, 90, 1200, 612, 0.35f);
    P::Rustle(s, 0.5f, 1.3f, 1200, 2600, 613, 0.45f);
    P::Creak(s, 2.2f, 0.8f, 45, 30, 520, 614, 0.6f);
    P::Thump(s, 2.2f, 80, 0.3f, 0.15f, 0.3f);
    s.NormalizePeak(0.7f);
    s.FadeEdges(0.005f, 0.1f);
    return s;
}

}  // namespace

void AddDaySounds(std::vector<platform::AudioClip>& out, int rate) {
    // Nothing to hear above 10 kHz in the toll: kept at half the rate.
    out.push_back(DayToll(rate).AtHalfRate(false).ToClip("day_toll"));
    out.push_back(WakeUp(rate).ToClip("wake_up"));
}

}  // namespace content
