#include "content/sounds/ExtraSounds.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/Biquad.h"
#include "content/sounds/Noise.h"
#include "content/sounds/NoiseLoop.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/Signal.h"
#include "content/sounds/SoundParts.h"

namespace content {

namespace {

using P = SoundParts;
constexpr float kTwoPi = 6.28318530718f;

// A man's roar torn from the chest: a low buzzing voice that climbs, breaks
// into noise and dies off, bent hard at the peaks.
Signal Roar(int rate) {
    const float length = 1.6f;
    Signal s(rate, length);
    Oscillator throat(Oscillator::Shape::Saw, rate);
    Noise breath(1201);
    Biquad chest = Biquad::BandPass(rate, 420, 2.5f);
    Biquad rasp = Biquad::BandPass(rate, 1300, 3);
    Biquad soften = Biquad::LowPass(rate, 2600);
    s.Layer(0, length, [&](float t) {
        const float f0 = 95 + 55 * std::min(1.0f, t / 0.35f) - 30 * std::max(0.0f, t - 1.0f);
        const float source = throat.Next(f0 * (1 + 0.03f * std::sin(kTwoPi * 9 * t))) * 0.7f + breath.White() * 0.3f;
        const float level = std::min(1.0f, t / 0.08f) * std::min(1.0f, (length - t) / 0.5f);
        return soften.Process(chest.Process(source) + rasp.Process(source) * 0.6f) * level;
    });
    s.NormalizePeak(1);
    for (float& x : s.samples()) x = std::tanh(x * 2.2f);
    s.NormalizePeak(0.8f);
    s.FadeEdges(0.01f, 0.08f);
    return s;
}

// Wind over the yard walls: two bands of noise breathing in slow gusts.
Signal YardWind(int rate) {
    const float period = 10;
    NoiseLoop low(1211, rate, period);
    NoiseLoop high(1212, rate, period);
    Biquad body = Biquad::LowPass(rate, 260);
    Biquad body2 = Biquad::LowPass(rate, 260);
    Biquad whistle = Biquad::BandPass(rate, 520, 5);
    Signal s = Signal::Loop(rate, period, [&](float t) {
        const float gust = 0.8f + 0.12f * std::sin(kTwoPi * t / period) + 0.08f * std::sin(kTwoPi * 3 * t / period);
        whistle.SetBandPass(460 + 160 * gust, 5);
        return body2.Process(body.Process(low.At(t))) * 3 * gust + whistle.Process(high.At(t)) * gust * gust * 0.15f;
    });
    s.NormalizePeak(0.45f);
    return s;
}

Signal SwordSlash(int rate) {
    Signal s(rate, 0.4f);
    P::Whoosh(s, 0, 0.4f, 700, 4200, 1221, 1);
    s.NormalizePeak(0.7f);
    s.FadeEdges(0.005f, 0.01f);
    return s;
}

// A heavy body struck: a dull thump with a wet slap on top.
Signal BossHurt(int rate) {
    Signal s(rate, 0.5f);
    P::Thump(s, 0, 60, 0.7f, 0.18f, 1);
    P::NoiseHit(s, 0, 1231, 600, 1.2f, 0.06f, 0.8f);
    s.NormalizePeak(0.85f);
    s.FadeEdges(0, 0.03f);
    return s;
}

// A slow, sick drone around the boss: two low tones beating against each other.
Signal BossDrone(int rate) {
    constexpr float period = 6.4f;
    Signal s = Signal::Loop(rate, period, [](float t) {
        const float swell = 0.75f + 0.25f * std::sin(kTwoPi * t / period);
        return (std::sin(kTwoPi * 55 * t) + 0.8f * std::sin(kTwoPi * 57.5f * t) + 0.3f * std::sin(kTwoPi * 165 * t)) *
               swell;
    });
    s.NormalizePeak(0.5f);
    return s;
}

// Iron dragged over stone: a rough grinding creak that fades out.
Signal LeverGrind(int rate) {
    Signal s(rate, 1.4f);
    P::Creak(s, 0, 1.2f, 60, 25, 700, 1241, 1);
    P::NoiseHit(s, 0, 1242, 2200, 2, 0.05f, 0.4f);
    s.NormalizePeak(0.75f);
    s.FadeEdges(0.005f, 0.3f);
    return s;
}

// The chain drops from the door: a few bright links striking, then quiet.
Signal ChainFall(int rate) {
    Signal s(rate, 0.9f);
    for (int i = 0; i < 5; ++i) {
        const float at = 0.09f * static_cast<float>(i);
        P::Ring(s, at, {{2100.0f + 170 * i, 0.12f, 1}, {3400.0f + 90 * i, 0.08f, 0.5f}}, 0.6f - 0.08f * i);
        P::Click(s, at, 1251 + i, 3000, 0.01f, 0.4f);
    }
    s.NormalizePeak(0.7f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// A stab of clashing high strings over a low hit, for the scare.
Signal ScareSting(int rate) {
    Signal s(rate, 1.2f);
    P::Thump(s, 0, 45, 1, 0.3f, 1);
    Oscillator a(Oscillator::Shape::Saw, rate), b(Oscillator::Shape::Saw, rate), c(Oscillator::Shape::Saw, rate);
    Biquad tone = Biquad::LowPass(rate, 5000);
    s.Layer(0, 1.2f, [&](float t) {
        const float cluster = a.Next(1244) + b.Next(1318) + c.Next(1864);
        return tone.Process(cluster) * 0.35f * std::exp(-t * 4.5f);
    });
    s.NormalizePeak(0.85f);
    s.FadeEdges(0, 0.05f);
    return s;
}

}  // namespace

void AddExtraSounds(std::vector<platform::AudioClip>& out, int rate) {
    // The roar, the wind and the drone have nothing to hear above 10 kHz: kept at half the rate.
    out.push_back(Roar(rate).AtHalfRate(false).ToClip("madman_roar"));
    out.push_back(YardWind(rate).AtHalfRate(true).ToClip("yard_wind"));
    out.push_back(SwordSlash(rate).ToClip("sword_slash"));
    out.push_back(BossHurt(rate).ToClip("boss_hurt"));
    out.push_back(BossDrone(rate).AtHalfRate(true).ToClip("boss_drone"));
    out.push_back(LeverGrind(rate).ToClip("lever_grind"));
    out.push_back(ChainFall(rate).ToClip("chain_fall"));
    out.push_back(ScareSting(rate).ToClip("scare_sting"));
}

}  // namespace content
