#include "content/sounds/HunterSounds.h"

#include <cmath>
#include <string>

#include "content/sounds/Biquad.h"
#include "content/sounds/Noise.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/Signal.h"
#include "content/sounds/SoundParts.h"

namespace content {

namespace {

using P = SoundParts;
constexpr float kTwoPi = 6.28318530718f;

struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel kVowels[] = {{730, 1090, 2440}, {570, 840, 2410}, {300, 870, 2240}, {530, 1840, 2480}, {270, 2290, 3010}};

// A voice: a buzzing glottal source through three formant filters that glide
// between vowels. `pitch(t)` is the fundamental, `vowel(t)` a position in
// kVowels, `level(t)` the loudness, `breath` the share of noise.
template <class Pitch, class VowelAt, class Level>
void Voice(Signal& s, std::uint32_t seed, float length, float breath, Pitch pitch, VowelAt vowel, Level level) {
    Oscillator glottis(Oscillator::Shape::Saw, s.rate());
    Noise noise(seed);
    int r = s.rate();
    Biquad f1 = Biquad::BandPass(r, 500, 6), f2 = Biquad::BandPass(r, 1500, 8), f3 = Biquad::BandPass(r, 2500, 10);
    Biquad soften = Biquad::LowPass(r, 3500);
    s.Layer(0, length, [&](float t) {
        float v = vowel(t);
        int a = static_cast<int>(v) % 5, b = (a + 1) % 5;
        float k = v - std::floor(v);
        f1.SetBandPass(kVowels[a].f1 + (kVowels[b].f1 - kVowels[a].f1) * k, 6);
        f2.SetBandPass(kVowels[a].f2 + (kVowels[b].f2 - kVowels[a].f2) * k, 8);
        f3.SetBandPass(kVowels[a].f3 + (kVowels[b].f3 - kVowels[a].f3) * k, 10);
        float source = glottis.Next(pitch(t)) * (1 - breath) + noise.White() * breath;
        float out = f1.Process(source) * 1.0f + f2.Process(source) * 0.6f + f3.Process(source) * 0.3f;
        return soften.Process(out) * level(t);
    });
}

// Her limp: the good leg comes down heavy, the bad one is dragged after it
// across the boards and set down lightly at the end of the scrape. The tap
// falls 0.2 s after the thud, so at any pace of hers the two gaps differ.
Signal HunterStep(int rate, std::uint32_t seed, float pitch, float dragLength) {
    Signal s(rate, 0.6f);
    P::Thump(s, 0, 70 * pitch, 0.6f, 0.22f, 1);
    P::NoiseHit(s, 0, seed, 230 * pitch, 1.3f, 0.12f, 0.8f);
    P::Ring(s, 0, {{160 * pitch, 0.12f, 1}, {390 * pitch, 0.08f, 0.5f}}, 0.25f);
    // The scrape: the sole's grain on the wood, a rough band sliding down.
    P::Rustle(s, 0.06f, dragLength + 0.02f, 1500 * pitch, 800 * pitch, seed + 1, 0.7f);
    P::Creak(s, 0.08f, dragLength * 0.8f, 260, 180, 1200 * pitch, seed + 2, 0.08f);
    const float tap = 0.07f + dragLength;
    P::Thump(s, tap, 90 * pitch, 0.3f, 0.07f, 0.25f);
    P::NoiseHit(s, tap, seed + 3, 420 * pitch, 1.5f, 0.05f, 0.25f);
    s.NormalizePeak(0.8f);
    s.FadeEdges(0, 0.03f);
    return s;
}

// A pulse in the ears: the heart's "lub" and the softer "dub" after it. The
// low thump alone would vanish on a phone's speaker, so it is rounded into
// the overtones a small speaker can play.
Signal Heartbeat(int rate) {
    Signal s(rate, 0.5f);
    P::Thump(s, 0, 48, 0.5f, 0.16f, 1);
    P::NoiseHit(s, 0, 1301, 90, 0.8f, 0.08f, 0.4f);
    P::Thump(s, 0.17f, 58, 0.4f, 0.13f, 0.7f);
    P::NoiseHit(s, 0.17f, 1302, 110, 0.8f, 0.06f, 0.3f);
    s.NormalizePeak(1);
    s.Saturate(2.2f, 0.8f);
    s.FadeEdges(0.002f, 0.05f);
    return s;
}

// Low muttering of an old woman: a few syllables, half voiced, half breath.
Signal Murmur(int rate, std::uint32_t seed, float length, float f0, int syllables) {
    Signal s(rate, length);
    Noise pick(seed);
    float vowels[8];
    for (float& v : vowels) v = pick.Range(0, 4.99f);
    float wobble = pick.Range(0, kTwoPi);
    Voice(
        s, seed + 1, length, 0.25f,
        [&](float t) { return f0 * (1 + 0.04f * std::sin(kTwoPi * 5.2f * t + wobble) - 0.12f * t / length); },
        [&](float t) {
            float x = t / length * syllables;
            int i = static_cast<int>(x) % 8;
            return vowels[i] + (vowels[(i + 1) % 8] - vowels[i]) * (x - std::floor(x)) * 0.3f;
        },
        [&](float t) {
            float x = t / length * syllables;
            float syllable = std::pow(std::sin(3.14159265f * (x - std::floor(x))), 0.8f);
            float phrase = std::sin(3.14159265f * t / length);
            return syllable * std::sqrt(std::max(0.0f, phrase));
        });
    s.NormalizePeak(0.6f);
    s.FadeEdges(0.02f, 0.05f);
    return s;
}

// The scream when she sees the player: a rising, wavering, hoarse "ee-ah".
Signal Shriek(int rate) {
    const float length = 1.3f;
    Signal s(rate, length);
    Voice(
        s, 501, length, 0.3f,
        [](float t) {
            float rise = 520 + 360 * std::min(1.0f, t / 0.25f);
            float fall = t > 1.0f ? 1 - 0.35f * (t - 1.0f) / 0.3f : 1;
            return rise * fall * (1 + 0.04f * std::sin(kTwoPi * 7 * t));
        },
        [](float t) { return t < 0.3f ? 4.0f + t / 0.3f * 0.99f : 0.0f; },
        [length](float t) { return std::min(1.0f, t / 0.04f) * std::min(1.0f, (length - t) / 0.25f); });
    s.NormalizePeak(1);
    // A hoarse throat: the peaks are bent, not cut.
    for (float& x : s.samples()) x = std::tanh(x * 1.5f);
    s.NormalizePeak(0.75f);
    s.FadeEdges(0.005f, 0.05f);
    return s;
}

Signal Swing(int rate, std::uint32_t seed, float length, float high) {
    Signal s(rate, length);
    P::Whoosh(s, 0, length, 300, high, seed, 1);
    s.NormalizePeak(0.7f);
    s.FadeEdges(0.005f, 0.01f);
    return s;
}

Signal Hit(int rate) {
    Signal s(rate, 0.45f);
    P::Thump(s, 0, 52, 0.8f, 0.2f, 1);
    P::NoiseHit(s, 0, 601, 800, 1, 0.07f, 0.9f);
    P::Click(s, 0.003f, 602, 3000, 0.03f, 0.4f);
    s.NormalizePeak(0.9f);
    s.FadeEdges(0, 0.03f);
    return s;
}

}  // namespace

void AddHunterSounds(std::vector<platform::AudioClip>& out, int rate) {
    const float pitch[] = {1.0f, 0.92f, 1.07f};
    const float drag[] = {0.14f, 0.16f, 0.13f};
    for (int i = 0; i < 3; ++i)
        out.push_back(HunterStep(rate, 700 + i * 10, pitch[i], drag[i]).ToClip("hunter_step_" + std::to_string(i + 1)));
    // Her heart and her voice have nothing to hear above 10 kHz: kept at half the rate.
    out.push_back(Heartbeat(rate).AtHalfRate(false).ToClip("heartbeat"));
    out.push_back(Murmur(rate, 801, 1.8f, 175, 5).AtHalfRate(false).ToClip("hunter_murmur_1"));
    out.push_back(Murmur(rate, 802, 1.5f, 160, 4).AtHalfRate(false).ToClip("hunter_murmur_2"));
    out.push_back(Murmur(rate, 803, 2.2f, 185, 6).AtHalfRate(false).ToClip("hunter_murmur_3"));
    out.push_back(Shriek(rate).AtHalfRate(false).ToClip("detect_shriek"));
    out.push_back(Swing(rate, 901, 0.35f, 2600).ToClip("attack_swing_1"));
    out.push_back(Swing(rate, 902, 0.45f, 2000).ToClip("attack_swing_2"));
    out.push_back(Hit(rate).ToClip("attack_hit"));
}

}  // namespace content
