#include "content/sounds/MusicSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "content/sounds/Biquad.h"
#include "content/sounds/NoiseLoop.h"
#include "content/sounds/Signal.h"
#include "content/sounds/SoundParts.h"

namespace content {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Time since the last event of a pattern repeating every `period`, the
// events at `offsets` within it; large when none has happened yet.
float SinceLast(float t, float period, const float* offsets, int count, int* which = nullptr) {
    float local = std::fmod(t, period);
    float best = 1e9f;
    for (int i = 0; i < count; ++i) {
        float d = local - offsets[i];
        if (d < 0) d += period;  // the same event, one period earlier
        if (d < best) {
            best = d;
            if (which) *which = i;
        }
    }
    return best;
}

// A plucked low string: harmonics that die away faster the higher they are.
// The harmonics come from one sine and cosine by the angle-sum recurrence,
// and their decays from one exponential: the chase theme is made as the
// house opens, and this is most of its cost.
float Pluck(float f, float t) {
    const float x = kTwoPi * f * t;
    const float c2 = 2 * std::cos(x);
    const float step = std::exp(-5 * t);
    float previous = 0, current = std::sin(x);  // sin(0 x), sin(1 x)
    float decay = std::exp(-13 * t);            // e^-(8 + 5k) t for k = 1
    float v = 0;
    for (int k = 1; k <= 6; ++k) {
        v += current * decay / k;
        const float next = c2 * current - previous;
        previous = current;
        current = next;
        decay *= step;
    }
    return v;
}

// 150 beats a minute, four bars of four; every frequency is a whole number of
// cycles per loop (multiples of 1/6.4 Hz), so the drone repeats too. This is
// the chase as it starts: a drone, a heavy double beat and a plucked line;
// the layers of ChaseLayers come in over it.
Signal ChaseTheme(int rate) {
    const float beat = 0.4f, bar = 4 * beat, period = 4 * bar;
    Biquad droneFilter = Biquad::LowPass(rate, 220, 1.2f);
    float eighths[8];
    for (int i = 0; i < 8; ++i) eighths[i] = i * beat / 2;
    // E, E, F, E ... the semitone rub that carries the dread.
    const float notes[8] = {82.5f, 82.5f, 87.5f, 82.5f, 82.5f, 82.5f, 87.5f, 93.75f};
    const float kicks[2] = {0, 2 * beat};
    Signal s = Signal::Loop(rate, period, [&](float t) {
        float swell = 0.75f + 0.25f * std::cos(kTwoPi * t / period);
        float drone = std::fmod(41.25f * t, 1.0f) * 2 - 1 + std::fmod(41.40625f * t, 1.0f) * 2 - 1;
        float v = droneFilter.Process(drone) * 0.35f * swell;
        int which = 0;
        float sinceNote = SinceLast(t, bar, eighths, 8, &which);
        float accent = which % 2 == 0 ? 1.0f : 0.6f;
        if (sinceNote < 0.19f) v += Pluck(notes[which], sinceNote) * 0.5f * accent * std::min(1.0f, (0.19f - sinceNote) / 0.01f);
        float sinceKick = SinceLast(t, bar, kicks, 2);
        for (float lub : {0.0f, 0.16f}) {
            float d = sinceKick - lub;
            if (d >= 0 && d < 0.3f) v += std::sin(kTwoPi * (50 * d + 40 * (1 - std::exp(-d * 25)) / 25)) * std::exp(-d * 14) * (lub == 0 ? 0.9f : 0.6f);
        }
        return v;
    });
    s.NormalizePeak(0.8f);
    return s;
}

// The bed of the house's sound: a low rumble and wind at the windows in slow
// gusts, never quite still. The house's settling comes over it at random
// (SettlingCreak, FarTicks), played by the scene.
Signal HouseAmbience(int rate) {
    const float period = 12;
    NoiseLoop rumbleNoise(1101, rate, period);
    NoiseLoop windNoise(1102, rate, period);
    NoiseLoop whistleNoise(1103, rate, period);
    Biquad rumble = Biquad::LowPass(rate, 120);
    Biquad rumble2 = Biquad::LowPass(rate, 120);
    Biquad wind = Biquad::BandPass(rate, 500, 0.8f);
    Biquad whistle = Biquad::BandPass(rate, 1150, 9);
    Signal s = Signal::Loop(rate, period, [&](float t) {
        float v = rumble2.Process(rumble.Process(rumbleNoise.At(t))) * 3.0f;
        float gust = 0.5f + 0.3f * std::sin(kTwoPi * t / period) + 0.2f * std::sin(kTwoPi * 3 * t / period);
        wind.SetBandPass(450 + 250 * gust, 0.8f);
        v += wind.Process(windNoise.At(t)) * gust * 0.25f;
        // At the height of a gust the wind finds a gap in a frame and whistles thinly.
        const float whistleLevel = std::max(0.0f, gust - 0.7f);
        whistle.SetBandPass(1050 + 200 * gust, 9);
        v += whistle.Process(whistleNoise.At(t)) * whistleLevel * 0.9f;
        return v;
    });
    s.NormalizePeak(0.4f);
    return s;
}

// Far away the old frame gives a little under its own weight: a slow, dark
// groan gliding down, dulled by the walls between and trailing off the rooms.
Signal SettlingCreak(int rate, std::uint32_t seed, float length, float from, float to, float resonance) {
    Signal s(rate, length + 0.4f);
    SoundParts::Creak(s, 0, length, from, to, resonance, seed, 1);
    Biquad walls = Biquad::LowPass(rate, 1400, 0.7f);
    for (float& x : s.samples()) x = walls.Process(x);
    const Signal dry = s;
    s.Add(dry, 0.07f, 0.35f);
    s.Add(dry, 0.16f, 0.2f);
    s.NormalizePeak(0.6f);
    s.FadeEdges(0.01f, 0.1f);
    return s;
}

// A beam or a pipe cooling somewhere in the walls: a few small dull ticks.
Signal FarTicks(int rate, std::uint32_t seed, std::initializer_list<float> ticks) {
    Signal s(rate, 0.9f);
    float gain = 1;
    for (float at : ticks) {
        SoundParts::NoiseHit(s, at, seed++, 1700, 3, 0.03f, 0.6f * gain);
        SoundParts::Ring(s, at, {{1320, 0.06f, 1}, {2270, 0.04f, 0.5f}}, 0.25f * gain);
        gain *= 0.8f;
    }
    Biquad walls = Biquad::LowPass(rate, 2500, 0.7f);
    for (float& x : s.samples()) x = walls.Process(x);
    s.NormalizePeak(0.5f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// A music-box tine: a few inharmonic partials that ring and die away.
float Tine(float f, float t) {
    if (t < 0) return 0;
    const float attack = std::min(1.0f, t / 0.004f);
    return attack * (std::sin(kTwoPi * f * t) * std::exp(-t * 2.2f) + 0.35f * std::sin(kTwoPi * 2.76f * f * t) * std::exp(-t * 5) +
                     0.12f * std::sin(kTwoPi * 5.4f * f * t) * std::exp(-t * 9));
}

// A string pad on one chord for one bar: soft in, soft out, a slow vibrato.
float Pad(const float* chord, int count, float t, float length) {
    if (t < 0 || t >= length) return 0;
    const float env = std::sin(3.14159265f * t / length);
    float v = 0;
    for (int i = 0; i < count; ++i) {
        const float f = chord[i] * (1 + 0.003f * std::sin(kTwoPi * 5 * t));
        v += std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * 2 * f * t);
    }
    return v * env * env / count;
}

// The menu's original piece: a slow music-box waltz in A minor over a string pad, eight bars of three.
Signal MenuOriginal(int rate) {
    const float beat = 0.75f, bar = 3 * beat, period = 8 * bar;
    // One melody note a beat (0: rest), A minor, falling back home.
    const float melody[24] = {880, 659.3f, 523.3f, 587.3f, 523.3f, 493.9f, 440, 0, 523.3f, 493.9f, 440, 392,
                              349.2f, 440, 523.3f, 659.3f, 0, 587.3f, 523.3f, 493.9f, 415.3f, 440, 0, 0};
    const float chords[8][3] = {{110, 130.8f, 164.8f}, {110, 130.8f, 164.8f}, {87.3f, 110, 130.8f},
                                {98, 123.5f, 146.8f},  {87.3f, 110, 130.8f},  {110, 130.8f, 164.8f},
                                {82.4f, 103.8f, 123.5f}, {110, 130.8f, 164.8f}};
    return Signal::Loop(rate, period, [&](float t) {
        const float local = std::fmod(t, period);
        const int b = static_cast<int>(local / beat) % 24;
        const int barIndex = static_cast<int>(local / bar) % 8;
        float v = 0;
        // The note of this beat and the tails of the two before.
        for (int back = 0; back < 3; ++back) {
            const int n = (b - back + 24) % 24;
            if (melody[n] > 0) v += Tine(melody[n], local - (b - back) * beat) * 0.5f;
        }
        v += Pad(chords[barIndex], 3, local - barIndex * bar, bar) * 0.35f;
        return v;
    });
}

// The menu's horror piece: a low drone, strings that swell a semitone apart, a slow heartbeat and a
// music box out of tune, now and then.
Signal MenuHorror(int rate) {
    const float period = 16;
    NoiseLoop breath(1201, rate, period);
    Biquad breathFilter = Biquad::BandPass(rate, 300, 1.5f);
    Biquad droneFilter = Biquad::LowPass(rate, 180, 1.1f);
    const float beats[2] = {0, 0.28f};
    const float tines[3] = {3.1f, 9.4f, 12.2f};
    const float tineNotes[3] = {622.3f, 587.3f, 554.4f};
    return Signal::Loop(rate, period, [&](float t) {
        const float local = std::fmod(t, period);
        // 55 Hz and 55.0625 Hz complete whole cycles in the loop, so the drone's beating repeats with it.
        float drone = std::sin(kTwoPi * 55 * t) + std::sin(kTwoPi * 55.0625f * t) + 0.5f * (std::fmod(27.5f * t, 1.0f) * 2 - 1);
        float v = droneFilter.Process(drone) * 0.45f;
        const float swell = std::pow(std::sin(3.14159265f * local / period), 2.0f);
        v += (std::sin(kTwoPi * 440 * t) + std::sin(kTwoPi * 466.125f * t)) * swell * 0.06f;
        v += breathFilter.Process(breath.At(t)) * (0.3f + 0.7f * swell) * 0.5f;
        const float sinceBeat = SinceLast(local, 2.0f, beats, 2);
        if (sinceBeat < 0.25f) v += std::sin(kTwoPi * 45 * sinceBeat) * std::exp(-sinceBeat * 18) * 0.7f;
        int which = 0;
        const float sinceTine = SinceLast(local, period, tines, 3, &which);
        if (sinceTine < 3) v += Tine(tineNotes[which] * 1.012f, sinceTine) * 0.25f;
        return v;
    });
}

}  // namespace

// Pieces and settling with nothing to hear above 10 kHz are kept at half the rate; the bed keeps a faint
// hiss up there and stays at the full one.
void AddChaseMusic(std::vector<platform::AudioClip>& out, int rate) {
    out.push_back(ChaseTheme(rate).AtHalfRate(true).ToClip("chase_theme"));
}

void AddHouseAmbience(std::vector<platform::AudioClip>& out, int rate) {
    out.push_back(HouseAmbience(rate).ToClip("house_ambience"));
    out.push_back(SettlingCreak(rate, 1111, 1.1f, 70, 38, 340).AtHalfRate(false).ToClip("settle_creak_1"));
    out.push_back(SettlingCreak(rate, 1112, 0.8f, 55, 85, 420).AtHalfRate(false).ToClip("settle_creak_2"));
    out.push_back(SettlingCreak(rate, 1113, 1.4f, 90, 45, 300).AtHalfRate(false).ToClip("settle_creak_3"));
    out.push_back(FarTicks(rate, 1121, {0, 0.21f, 0.33f}).AtHalfRate(false).ToClip("settle_tick_1"));
    out.push_back(FarTicks(rate, 1131, {0, 0.14f, 0.38f, 0.47f}).AtHalfRate(false).ToClip("settle_tick_2"));
}

void AddMenuOriginal(std::vector<platform::AudioClip>& out, int rate) {
    Signal original = MenuOriginal(rate);
    original.NormalizePeak(0.6f);
    out.push_back(original.AtHalfRate(true).ToClip("menu_music_original"));
}

void AddMenuHorror(std::vector<platform::AudioClip>& out, int rate) {
    Signal horror = MenuHorror(rate);
    horror.NormalizePeak(0.6f);
    out.push_back(horror.AtHalfRate(true).ToClip("menu_music_horror"));
}

}  // namespace content
