/*
 * Synthesises single sound events and mixes them into a caller's signal. Each method sets up its
 * state as locals, then hands Signal::Layer a lambda that is called sample by sample in time
 * order, so filters and phases carry on from one sample to the next. The lambdas capture by
 * reference, which holds because Layer is done with them when it returns.
 */
#include "content/sounds/SoundParts.h"

#include <cmath>

#include "content/sounds/Biquad.h"
#include "content/sounds/Envelope.h"
#include "content/sounds/Noise.h"
#include "content/sounds/Oscillator.h"

namespace content {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

void SoundParts::Thump(Signal& s, float at, float freq, float glide, float decay, float gain) {
    Oscillator osc(Oscillator::Shape::Sine, s.rate());
    Envelope env = Envelope::Percussive(0.003f, decay);
    s.Layer(at, decay * 1.2f, [&](float t) {
        // The extra pitch dies away as e^(-30t): freq 60 with glide 1 starts at 120 Hz, is near 82
        // after 1/30 s and near 63 after 0.1 s.
        float f = freq * (1 + glide * std::exp(-t * 30));
        return osc.Next(f) * env.At(t) * gain;
    });
}

void SoundParts::NoiseHit(Signal& s, float at, std::uint32_t seed, float centre, float q, float decay, float gain) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(s.rate(), centre, q);
    Envelope env = Envelope::Percussive(0.001f, decay);
    // A band-pass passes a fraction of white noise's energy; bring it back up.
    float makeup = std::sqrt(q) * 2;
    s.Layer(at, decay * 1.2f, [&](float t) { return band.Process(noise.White()) * env.At(t) * gain * makeup; });
}

void SoundParts::Click(Signal& s, float at, std::uint32_t seed, float cutoff, float decay, float gain) {
    Noise noise(seed);
    Biquad high = Biquad::HighPass(s.rate(), cutoff);
    Envelope env = Envelope::Percussive(0.0003f, decay);
    s.Layer(at, decay * 1.2f, [&](float t) { return high.Process(noise.White()) * env.At(t) * gain; });
}

void SoundParts::Ring(Signal& s, float at, std::initializer_list<Mode> modes, float gain) {
    for (const Mode& m : modes) {
        Envelope env = Envelope::Percussive(0.0008f, m.decay);
        float f = m.freq;
        s.Layer(at, m.decay, [&](float t) { return std::sin(kTwoPi * f * t) * env.At(t) * m.amp * gain; });
    }
}

void SoundParts::Creak(Signal& s, float at, float length, float rateFrom, float rateTo, float resonance,
                       std::uint32_t seed, float gain) {
    Noise noise(seed);
    Noise wobble(seed + 7);
    // Each slip knocks the wood, and the wood rings in its own few modes,
    // which are not harmonic: that ring, not the slip's rate, is what makes it
    // wood rather than a buzz.
    const int r = s.rate();
    Biquad modes[4] = {Biquad::BandPass(r, resonance * 0.56f, 10), Biquad::BandPass(r, resonance, 14),
                       Biquad::BandPass(r, resonance * 1.73f, 12), Biquad::BandPass(r, resonance * 2.91f, 9)};
    const float modeGain[4] = {1.6f, 2.4f, 1.4f, 0.7f};
    Biquad scrape = Biquad::BandPass(r, resonance * 2.2f, 1.2f);
    float phase = 0;
    float drift = 0;
    float interval = 1;  // the next slip's share of a period: the wood sticks unevenly
    float friction = 0;
    float wobblePhase = noise.Range(0, kTwoPi);
    s.Layer(at, length, [&](float t) {
        float k = t / length;
        // The factor 0.999 pulls the drift back towards zero at each sample, so the rate wanders
        // without running away.
        drift = drift * 0.999f + wobble.White() * 0.0005f;
        float rate = (rateFrom + (rateTo - rateFrom) * k) * (1 + 0.04f * std::sin(kTwoPi * 2.1f * t + wobblePhase) + drift);
        phase += rate / static_cast<float>(r);
        float excite = 0;
        // At 40 slips and 44100 samples a second, one falls due about every 1100 samples.
        // Subtracting the interval, not zeroing the phase, keeps the remainder, so rounding to
        // whole samples does not slow the creak.
        if (phase >= interval) {
            phase -= interval;
            interval = 1 + 0.03f * noise.White();
            excite = 0.5f + 0.5f * std::abs(noise.White());
            friction = excite;
        }
        // The scrape after a slip halves in about 140 samples, roughly 3 ms at 44.1 kHz.
        friction *= 0.995f;
        excite += scrape.Process(noise.White()) * friction * 0.08f;
        // k stays below 1, so the sine is not negative and the fractional power is defined. The
        // 3.3 Hz tremor moves the loudness between 0.4 and 1 times this arch.
        float shape = std::pow(std::sin(3.14159265f * k), 0.6f) * (0.7f + 0.3f * std::sin(kTwoPi * 3.3f * t));
        float v = 0;
        for (int m = 0; m < 4; ++m) v += modes[m].Process(excite) * modeGain[m];
        return v * shape * gain;
    });
}

void SoundParts::Rustle(Signal& s, float at, float length, float from, float to, std::uint32_t seed, float gain) {
    Noise noise(seed);
    Noise gusts(seed + 3);
    Biquad band = Biquad::BandPass(s.rate(), from, 0.9f);
    Biquad gustFilter = Biquad::LowPass(s.rate(), 18);
    s.Layer(at, length, [&](float t) {
        float k = t / length;
        band.SetBandPass(from + (to - from) * k, 0.9f);
        // Noise low-passed this far is weak, hence the factor 12; the 0.35 added below keeps some
        // rustle between gusts.
        float g = std::abs(gustFilter.Process(gusts.White())) * 12;
        // Raising k to 0.7 brings the loudest point forward, to about 37% of the length.
        float shape = std::sin(3.14159265f * std::pow(k, 0.7f));
        return band.Process(noise.Pink()) * shape * (0.35f + g) * gain * 3;
    });
}

void SoundParts::Whoosh(Signal& s, float at, float length, float low, float high, std::uint32_t seed, float gain) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(s.rate(), low, 1.4f);
    s.Layer(at, length, [&](float t) {
        // Its square drives pitch and loudness together: with low 400 and high 1200 the band is at
        // 800 Hz a quarter of the way in, at 1200 in the middle and back near 400 at the end.
        float speed = std::sin(3.14159265f * t / length);
        band.SetBandPass(low + (high - low) * speed * speed, 1.4f);
        return band.Process(noise.White()) * speed * speed * gain * 3;
    });
}

}  // namespace content
