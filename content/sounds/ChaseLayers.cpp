#include "content/sounds/ChaseLayers.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/Biquad.h"
#include "content/sounds/NoiseLoop.h"
#include "content/sounds/Signal.h"

namespace content {

namespace {

constexpr float kTwoPi = 6.28318530718f;
// The theme's grid: 150 beats a minute, four bars of four, 6.4 s. Steady
// tones are whole multiples of 1/6.4 Hz so that they repeat with the loop.
constexpr float kBeat = 0.4f, kBar = 4 * kBeat, kPeriod = 4 * kBar;

float Since(float t, float every, float offset) {
    float d = std::fmod(t - offset, every);
    return d < 0 ? d + every : d;
}

// Low toms on the off-beats of every bar and a snare's crack on two and four:
// the running feet of the tune.
Signal Pulse(int rate) {
    NoiseLoop noise(1401, rate, kPeriod);
    Biquad snareBand = Biquad::BandPass(rate, 1800, 0.9f);
    Biquad hatHigh = Biquad::HighPass(rate, 7000);
    const float toms[] = {0.5f * kBeat, 1.75f * kBeat, 2.5f * kBeat, 3.5f * kBeat, 3.75f * kBeat};
    const float tomPitch[] = {98, 87.5f, 98, 110, 123.75f};
    Signal s = Signal::Loop(rate, kPeriod, [&](float t) {
        float v = 0;
        for (int i = 0; i < 5; ++i) {
            // The last tom of a bar rings on into the next.
            const float d = Since(t, kBar, toms[i]);
            if (d < 0.35f)
                v += std::sin(kTwoPi * tomPitch[i] * d * (1 + 0.5f * std::exp(-d * 30))) * std::exp(-d * 11) * 0.7f;
        }
        const float snare = Since(t, 2 * kBeat, kBeat);
        const float n = noise.At(t);
        v += snareBand.Process(n) * std::exp(-snare * 22) * 1.3f;
        if (snare < 0.15f) v += std::sin(kTwoPi * 190 * snare) * std::exp(-snare * 35) * 0.4f;
        const float hat = Since(t, kBeat / 2, kBeat / 4);
        v += hatHigh.Process(n) * std::exp(-hat * 70) * 0.35f;
        return v;
    });
    s.NormalizePeak(0.8f);
    return s;
}

// Strings trembling a semitone apart over a cello that climbs E, F, G, F#:
// each bar a little higher, a little closer.
Signal Strings(int rate) {
    // Whole multiples of 1/6.4 Hz, tuned near the notes.
    const float high[4][2] = {{329.375f, 349.21875f}, {349.21875f, 370}, {392, 415.3125f}, {370, 392}};
    const float cello[4] = {82.34375f, 87.34375f, 98, 92.5f};
    Biquad soften = Biquad::LowPass(rate, 2600, 0.7f);
    Signal s = Signal::Loop(rate, kPeriod, [&](float t) {
        const int bar = static_cast<int>(std::fmod(t, kPeriod) / kBar) % 4;
        const float inBar = std::fmod(t, kBar);
        // Each bar swells in and is let go before the next, so the chords change without a click.
        const float swell = std::pow(std::sin(3.14159265f * inBar / kBar), 0.6f);
        const float tremolo = 0.55f + 0.45f * std::sin(kTwoPi * 12.5f * t);
        float v = 0;
        for (float f : high[bar]) {
            const float saw = std::fmod(f * t, 1.0f) * 2 - 1;
            v += saw * 0.5f + std::sin(kTwoPi * 2 * f * t) * 0.2f;
        }
        v *= tremolo * swell * (0.6f + 0.4f * inBar / kBar);
        const float c = cello[bar];
        v += (std::sin(kTwoPi * c * t) + 0.5f * std::sin(kTwoPi * 2 * c * t) + 0.25f * std::sin(kTwoPi * 3 * c * t)) *
             swell * 0.9f;
        return soften.Process(v);
    });
    s.NormalizePeak(0.8f);
    return s;
}

// Her last rush: violins sliding up a semitone in each bar and screeching at
// the top, a struck sheet of metal on the first beat and a clang on the last
// off-beat.
Signal Frenzy(int rate) {
    NoiseLoop noise(1501, rate, kPeriod);
    Biquad scratch = Biquad::BandPass(rate, 3200, 2);
    Signal s = Signal::Loop(rate, kPeriod, [&](float t) {
        const float inBar = std::fmod(t, kBar);
        const float k = inBar / kBar;
        const float fade = std::min(1.0f, std::min(inBar, kBar - inBar) / 0.05f);
        float v = 0;
        // Up a semitone over the bar: the phase is the rising frequency's integral from the bar's start.
        const float slide = 12 * kBar / 0.693147f * (std::exp2(inBar / (12 * kBar)) - 1);
        for (float base : {1244.5f, 1318.5f, 1396.9f}) v += std::sin(kTwoPi * base * slide) * 0.22f;
        v += scratch.Process(noise.At(t)) * 0.5f * k;
        v *= fade * (0.4f + 0.6f * k);
        const float hit = Since(t, kBar, 0);
        if (hit < 0.9f)
            v += (std::sin(kTwoPi * 311 * hit) * 0.6f + std::sin(kTwoPi * 743 * hit) * 0.4f + std::sin(kTwoPi * 1187 * hit) * 0.3f) *
                 std::exp(-hit * 5) * 0.8f;
        const float clang = Since(t, kBar, 3.5f * kBeat);
        if (clang < 0.4f) v += (std::sin(kTwoPi * 523 * clang) + std::sin(kTwoPi * 1471 * clang) * 0.5f) * std::exp(-clang * 9) * 0.5f;
        return v;
    });
    s.NormalizePeak(0.8f);
    return s;
}

}  // namespace

void AddChaseLayers(std::vector<platform::AudioClip>& out, int rate) {
    out.push_back(Pulse(rate).ToClip("chase_pulse"));
    // Nothing to hear above 10 kHz in the strings: kept at half the rate.
    out.push_back(Strings(rate).AtHalfRate(true).ToClip("chase_strings"));
    out.push_back(Frenzy(rate).ToClip("chase_frenzy"));
}

}  // namespace content
