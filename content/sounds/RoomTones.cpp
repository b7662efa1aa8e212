#include "content/sounds/RoomTones.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "content/sounds/Biquad.h"
#include "content/sounds/NoiseLoop.h"
#include "content/sounds/Signal.h"

namespace content {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPeriod = 8;

// Seconds since the latest of `times` (within one loop), the loop's wrap
// included; large when the list is empty.
float SinceLatest(float t, std::initializer_list<float> times) {
    const float local = std::fmod(t, kPeriod);
    float best = 1e9f;
    for (float at : times) {
        float d = local - at;
        if (d < 0) d += kPeriod;
        best = std::min(best, d);
    }
    return best;
}

// A drop of water: a short rising "plink" of a bubble closing.
float Drop(float since, float pitch) {
    if (since > 0.12f) return 0;
    return std::sin(kTwoPi * pitch * since * (1 + 4 * since)) * std::exp(-since * 45);
}

// The hall's long-case clock, a tick and a deeper tock a second apart, and
// the draught whistling faintly under the front door.
Signal Hall(int rate) {
    NoiseLoop air(1601, rate, kPeriod);
    Biquad draught = Biquad::BandPass(rate, 900, 4);
    Biquad tickBody = Biquad::BandPass(rate, 2100, 12);
    return Signal::Loop(rate, kPeriod, [&](float t) {
        const float beat = std::fmod(t + 0.5f, 1.0f);
        const bool tock = static_cast<int>(std::fmod(t + 0.5f, kPeriod)) % 2 == 1;
        const float knock = beat < 0.004f ? 1.0f : 0.0f;
        float v = tickBody.Process(knock) * (tock ? 0.6f : 0.9f) * 4;
        if (tock) v += std::sin(kTwoPi * 520 * beat) * std::exp(-beat * 60) * 0.15f;
        const float gust = 0.6f + 0.4f * std::cos(2 * kTwoPi * t / kPeriod);
        v += draught.Process(air.At(t)) * gust * 0.5f;
        return v;
    });
}

// A tap dripping into the kitchen sink, unevenly.
Signal Kitchen(int rate) {
    NoiseLoop hum(1602, rate, kPeriod);
    Biquad low = Biquad::LowPass(rate, 160);
    Biquad sink = Biquad::BandPass(rate, 1300, 6);
    return Signal::Loop(rate, kPeriod, [&](float t) {
        const float since = SinceLatest(t, {0.3f, 1.9f, 3.2f, 4.9f, 6.1f, 7.4f});
        float v = Drop(since, 1100) * 0.6f;
        v += sink.Process(Drop(since, 1100)) * 0.8f;
        v += low.Process(hum.At(t)) * 0.6f;
        return v;
    });
}

// Old pipes ticking as they cool, a thin trickle in them, and a drip whose
// ring lingers on the tiles.
Signal Bathroom(int rate) {
    NoiseLoop water(1603, rate, kPeriod);
    Biquad trickle = Biquad::BandPass(rate, 2400, 2);
    Biquad ringTiles = Biquad::BandPass(rate, 1700, 20);
    return Signal::Loop(rate, kPeriod, [&](float t) {
        const float pipe = SinceLatest(t, {0.8f, 2.6f, 2.9f, 5.3f, 7.0f});
        float v = std::sin(kTwoPi * 3100 * pipe) * std::exp(-pipe * 300) * 0.4f;
        const float drop = SinceLatest(t, {1.5f, 4.1f, 6.4f});
        v += ringTiles.Process(Drop(drop, 900)) * 1.5f + Drop(drop, 900) * 0.4f;
        const float flow = 0.5f + 0.5f * std::sin(kTwoPi * 2 * t / kPeriod);
        v += trickle.Process(water.At(t)) * flow * 0.12f;
        return v;
    });
}

// Under the ground: a hum felt more than heard, and slow drops that come
// back off the vault a moment later.
Signal Cellar(int rate) {
    NoiseLoop earth(1604, rate, kPeriod);
    Biquad rumble = Biquad::LowPass(rate, 90);
    Biquad rumble2 = Biquad::LowPass(rate, 90);
    return Signal::Loop(rate, kPeriod, [&](float t) {
        float v = rumble2.Process(rumble.Process(earth.At(t))) * 4;
        v += std::sin(kTwoPi * 41.25f * t) * 0.08f;  // 330 cycles a loop
        for (float echo = 0; echo < 4; ++echo) {
            const float since = SinceLatest(t - echo * 0.09f, {1.1f, 5.6f});
            v += Drop(since, 700) * 0.5f * std::pow(0.55f, echo);
        }
        return v;
    });
}

// Wind pressing on a boarded window, and the loose board knocking in gusts.
Signal Bedroom(int rate) {
    NoiseLoop wind(1605, rate, kPeriod);
    Biquad howl = Biquad::BandPass(rate, 380, 3);
    Biquad board = Biquad::BandPass(rate, 240, 8);
    return Signal::Loop(rate, kPeriod, [&](float t) {
        const float gust = 0.5f + 0.3f * std::sin(kTwoPi * t / kPeriod) + 0.2f * std::sin(kTwoPi * 3 * t / kPeriod);
        howl.SetBandPass(300 + 200 * gust, 3);
        float v = howl.Process(wind.At(t)) * gust * 0.8f;
        const float knock = SinceLatest(t, {2.2f, 2.45f, 2.6f, 6.9f, 7.1f});
        v += board.Process(knock < 0.003f ? 1.0f : 0.0f) * 3;
        return v;
    });
}

// `halfRate`: nothing to hear above 10 kHz, so the loop is kept at half the rate.
void Add(std::vector<platform::AudioClip>& out, Signal tone, const char* name, bool halfRate = false) {
    tone.NormalizePeak(0.5f);
    if (halfRate) tone = tone.AtHalfRate(true);
    out.push_back(tone.ToClip(name));
}

}  // namespace

void AddHallTone(std::vector<platform::AudioClip>& out, int rate) { Add(out, Hall(rate), "room_tone_hall"); }
void AddKitchenTone(std::vector<platform::AudioClip>& out, int rate) { Add(out, Kitchen(rate), "room_tone_kitchen", true); }
void AddBathroomTone(std::vector<platform::AudioClip>& out, int rate) { Add(out, Bathroom(rate), "room_tone_bathroom"); }
void AddCellarTone(std::vector<platform::AudioClip>& out, int rate) { Add(out, Cellar(rate), "room_tone_cellar", true); }
void AddBedroomTone(std::vector<platform::AudioClip>& out, int rate) { Add(out, Bedroom(rate), "room_tone_bedroom"); }

}  // namespace content
