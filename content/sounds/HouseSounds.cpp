#include "content/sounds/HouseSounds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "content/sounds/Biquad.h"
#include "content/sounds/Envelope.h"
#include "content/sounds/Noise.h"
#include "content/sounds/NoiseLoop.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/Signal.h"
#include "content/sounds/SoundParts.h"

namespace content {

namespace {

using P = SoundParts;
constexpr float kTwoPi = 6.28318530718f;

Signal BoardCreak(int rate, std::uint32_t seed, float length, float from, float to, float resonance) {
    Signal s(rate, length);
    P::Creak(s, 0, length, from, to, resonance, seed, 1);
    s.NormalizePeak(1);
    // The wood's ring peaks sharply at each slip: rounded off, the creak, the
    // house's warning, carries over the player's own steps.
    s.Saturate(2, 0.8f);
    s.FadeEdges(0.005f, 0.03f);
    return s;
}

// A cast bronze bell: its partials sit at the hum, prime, minor third, fifth
// and nominal of a bell, not at a string's harmonics, each split in two by
// the casting's small unevenness so it warbles as it dies; the low hum goes
// on long after the bright strike of the clapper has gone.
Signal Bell(int rate) {
    Signal s(rate, 6.5f);
    const float f = 620;
    struct Partial {
        float ratio, decay, amp;
    };
    const Partial partials[] = {{0.5f, 9.0f, 0.5f},   {1.0f, 7.0f, 1},      {1.187f, 5.5f, 0.7f}, {1.506f, 4.2f, 0.45f},
                                {2.0f, 3.6f, 0.6f},   {2.512f, 2.4f, 0.35f}, {2.667f, 2.0f, 0.3f}, {3.011f, 1.4f, 0.22f},
                                {4.166f, 0.8f, 0.14f}, {5.433f, 0.45f, 0.08f}};
    // Seconds of ringing: each partial turns as a phasor and dies by a fixed
    // factor a sample, so the long tail costs a few multiplies a sample.
    struct Mode {
        double cosStep, sinStep, re, im, fall, amp;
    };
    std::vector<Mode> modes;
    for (const Partial& p : partials) {
        // Partners a few cents apart beat slowly against each other.
        for (const auto& [ratio, decay, amp] : {std::tuple{p.ratio, p.decay, p.amp}, std::tuple{p.ratio * 1.0023f, p.decay * 0.9f, p.amp * 0.55f}}) {
            const double step = double(kTwoPi) * f * ratio / rate;
            modes.push_back({std::cos(step), std::sin(step), 1, 0, std::exp(-6.9078 / (double(decay) * rate)), 0.22 * amp});
        }
    }
    const double attack = 0.0008 * rate;
    for (std::size_t i = 0; i < s.samples().size(); ++i) {
        double v = 0;
        for (Mode& m : modes) {
            v += m.im * m.amp;
            const double re = m.re * m.cosStep - m.im * m.sinStep;
            m.im = m.re * m.sinStep + m.im * m.cosStep;
            m.re = re;
            m.amp *= m.fall;
        }
        s.samples()[i] += static_cast<float>(v * std::min(1.0, double(i) / attack));
    }
    // The iron clapper's blow: a bright knock gone in a few milliseconds.
    P::Click(s, 0, 11, 2500, 0.008f, 0.5f);
    P::NoiseHit(s, 0, 12, 3800, 2, 0.02f, 0.25f);
    s.NormalizePeak(0.8f);
    s.FadeEdges(0, 0.6f);
    return s;
}

Signal PlateFall(int rate, std::uint32_t seed, float tune) {
    Signal s(rate, 0.75f);
    const float bounces[] = {0, 0.11f, 0.19f, 0.24f, 0.27f};
    float gain = 1;
    for (float b : bounces) {
        P::Ring(s, b,
                {{2100 * tune, 0.3f, 1}, {3350 * tune, 0.22f, 0.7f}, {4720 * tune, 0.16f, 0.5f},
                 {6150 * tune, 0.1f, 0.3f}},
                0.25f * gain);
        P::NoiseHit(s, b, seed++, 3000, 1.2f, 0.025f, 0.5f * gain);
        P::Thump(s, b, 160, 0.3f, 0.05f, 0.2f * gain);
        gain *= 0.55f;
    }
    s.NormalizePeak(0.8f);
    s.FadeEdges(0, 0.05f);
    return s;
}

Signal BottleFall(int rate, std::uint32_t seed, float tune) {
    Signal s(rate, 0.85f);
    const float bounces[] = {0, 0.15f, 0.26f, 0.33f, 0.37f};
    float gain = 1;
    for (float b : bounces) {
        P::Ring(s, b, {{1250 * tune, 0.45f, 1}, {2980 * tune, 0.3f, 0.6f}, {5100 * tune, 0.2f, 0.35f}}, 0.25f * gain);
        // The hollow body of the bottle.
        P::Thump(s, b, 420 * tune, 0.1f, 0.15f, 0.3f * gain);
        P::Click(s, b, seed++, 4000, 0.008f, 0.3f * gain);
        gain *= 0.6f;
    }
    s.NormalizePeak(0.8f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// The latch lets go, then the old hinge groans up and settles back down as
// the leaf swings, the panel's wood ringing under it.
Signal DoorOpen(int rate) {
    Signal s(rate, 1.3f);
    P::Click(s, 0, 21, 2000, 0.02f, 0.3f);
    P::Ring(s, 0, {{2900, 0.06f, 1}, {4300, 0.04f, 0.5f}}, 0.1f);
    P::Thump(s, 0.01f, 140, 0.3f, 0.08f, 0.25f);
    P::Creak(s, 0.08f, 0.6f, 170, 390, 1100, 22, 1);
    P::Creak(s, 0.55f, 0.7f, 380, 230, 950, 23, 0.8f);
    s.LevelLoudest(-17, 0.1f);
    s.FadeEdges(0, 0.05f);
    return s;
}

Signal DoorClose(int rate) {
    Signal s(rate, 0.75f);
    P::Whoosh(s, 0, 0.18f, 200, 700, 31, 0.15f);
    P::Thump(s, 0.15f, 65, 0.4f, 0.3f, 1);
    P::NoiseHit(s, 0.15f, 32, 250, 0.8f, 0.2f, 0.7f);
    P::Click(s, 0.17f, 33, 2200, 0.02f, 0.35f);
    P::Ring(s, 0.17f, {{2600, 0.05f, 1}}, 0.15f);
    s.NormalizePeak(0.85f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// Someone tries a locked handle: the latch knocks in its keep a few times.
Signal DoorLocked(int rate) {
    Signal s(rate, 0.6f);
    const float knocks[] = {0, 0.09f, 0.16f, 0.27f, 0.34f};
    std::uint32_t seed = 41;
    for (float k : knocks) {
        P::NoiseHit(s, k, seed++, 1800, 3, 0.04f, 0.5f);
        P::Ring(s, k, {{2600, 0.06f, 1}, {3900, 0.04f, 0.4f}}, 0.2f);
        P::Thump(s, k, 150, 0.3f, 0.05f, 0.4f);
    }
    s.NormalizePeak(0.75f);
    s.FadeEdges(0, 0.03f);
    return s;
}

// A bear trap going off: the pan's catch gives, the coiled springs leap
// with a twang, and some 30 ms later the iron jaws slam together, their
// teeth clashing one after another; the chain rattles as it settles.
Signal TrapSnap(int rate) {
    Signal s(rate, 0.8f);
    P::Click(s, 0, 51, 2500, 0.006f, 0.5f);
    // The springs: a sproing sliding down as the coils let go, buzzing on the frame.
    {
        Oscillator coil(Oscillator::Shape::Triangle, rate);
        Biquad body = Biquad::BandPass(rate, 900, 1.5f);
        s.Layer(0.002f, 0.22f, [&](float t) {
            const float f = 210 + 420 * std::exp(-t * 28) + 25 * std::sin(kTwoPi * 31 * t);
            return body.Process(coil.Next(f)) * std::exp(-t * 16) * 0.9f;
        });
    }
    const float clash = 0.03f;
    // The jaws meet: a hard crack, the base thumping the floor, and the teeth
    // striking a tooth at a time across a few milliseconds, ringing high.
    P::Click(s, clash, 52, 1200, 0.02f, 1);
    P::NoiseHit(s, clash, 53, 2600, 1.2f, 0.04f, 0.8f);
    P::Thump(s, clash, 105, 0.6f, 0.1f, 0.6f);
    const float teeth[] = {0, 0.0025f, 0.0045f, 0.0075f, 0.011f};
    float gain = 1;
    for (float d : teeth) {
        P::Click(s, clash + d, 54 + static_cast<std::uint32_t>(d * 10000), 4000, 0.004f, 0.5f * gain);
        gain *= 0.8f;
    }
    P::Ring(s, clash, {{1480, 0.45f, 1}, {2390, 0.35f, 0.8f}, {3710, 0.28f, 0.6f}, {5230, 0.18f, 0.45f}, {6890, 0.1f, 0.3f}}, 0.3f);
    // The chain jumps with the frame and falls back link by link.
    const float links[] = {0.12f, 0.16f, 0.19f, 0.235f, 0.27f, 0.32f};
    gain = 0.35f;
    for (float at : links) {
        P::Click(s, at, 60 + static_cast<std::uint32_t>(at * 1000), 3000, 0.006f, gain);
        P::Ring(s, at, {{3300, 0.05f, 1}, {4800, 0.03f, 0.5f}}, 0.08f * gain / 0.35f);
        gain *= 0.75f;
    }
    s.NormalizePeak(0.9f);
    s.FadeEdges(0, 0.05f);
    return s;
}

Signal TrapRelease(int rate) {
    Signal s(rate, 0.9f);
    P::Creak(s, 0, 0.5f, 180, 90, 1600, 61, 0.5f);
    P::Ring(s, 0.45f, {{900, 0.3f, 1}, {2200, 0.2f, 0.6f}}, 0.35f);
    P::Click(s, 0.45f, 62, 1800, 0.02f, 0.5f);
    P::Thump(s, 0.46f, 120, 0.3f, 0.08f, 0.4f);
    s.NormalizePeak(0.75f);
    s.FadeEdges(0, 0.05f);
    return s;
}

Signal Clothes(int rate, float length, float from, float to, std::uint32_t seed) {
    Signal s(rate, length);
    P::Rustle(s, 0, length, from, to, seed, 1);
    s.NormalizePeak(0.5f);
    s.FadeEdges(0.01f, 0.03f);
    return s;
}

// A wooden ornament tipping off a shelf: a scrape, a hollow knock and a roll.
Signal OrnamentFall(int rate) {
    Signal s(rate, 0.9f);
    P::Rustle(s, 0, 0.12f, 900, 1600, 91, 0.3f);
    P::Thump(s, 0.14f, 130, 0.4f, 0.1f, 0.9f);
    P::NoiseHit(s, 0.14f, 92, 700, 1.8f, 0.07f, 0.8f);
    P::NoiseHit(s, 0.31f, 93, 800, 2, 0.05f, 0.35f);
    P::Rustle(s, 0.36f, 0.45f, 500, 300, 94, 0.15f);
    s.NormalizePeak(0.8f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// A nail or a spoon on boards: one bright tick and a short metal ring.
Signal Clink(int rate) {
    Signal s(rate, 0.45f);
    P::Click(s, 0, 95, 5000, 0.008f, 0.6f);
    P::Ring(s, 0, {{3800, 0.12f, 1}, {6100, 0.08f, 0.5f}, {8300, 0.05f, 0.3f}}, 0.4f);
    P::Ring(s, 0.07f, {{3800, 0.08f, 1}, {6100, 0.05f, 0.4f}}, 0.12f);
    s.NormalizePeak(0.6f);
    s.FadeEdges(0, 0.03f);
    return s;
}

// A body hitting the floor from a height, the boards answering.
Signal FallThud(int rate) {
    Signal s(rate, 0.8f);
    P::Thump(s, 0, 42, 1.0f, 0.4f, 1);
    P::NoiseHit(s, 0, 71, 180, 0.7f, 0.25f, 0.8f);
    P::NoiseHit(s, 0.002f, 72, 400, 1.5f, 0.08f, 0.4f);
    P::Creak(s, 0.12f, 0.5f, 30, 22, 500, 73, 0.08f);
    s.NormalizePeak(0.9f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// Wind past the ears while falling; loops.
Signal AirRush(int rate) {
    const float period = 3;
    NoiseLoop noise(81, rate, period);
    Biquad band = Biquad::BandPass(rate, 700, 0.7f);
    Biquad low = Biquad::LowPass(rate, 300);
    Signal s = Signal::Loop(rate, period, [&](float t) {
        float sweep = std::cos(6.28318530718f * 2 * t / period);
        band.SetBandPass(700 + 350 * sweep, 0.7f);
        float n = noise.At(t);
        return band.Process(n) * (0.8f + 0.2f * sweep) + low.Process(n) * 0.4f;
    });
    s.NormalizePeak(0.6f);
    return s;
}

}  // namespace

void AddHouseSounds(std::vector<platform::AudioClip>& out, int rate) {
    struct CreakShape {
        float length, from, to, resonance;
    };
    const CreakShape creaks[] = {{0.7f, 240, 135, 700}, {0.9f, 130, 230, 560}, {0.6f, 260, 170, 820}, {1.0f, 100, 190, 480}};
    for (int i = 0; i < 4; ++i) {
        const CreakShape& c = creaks[i];
        out.push_back(BoardCreak(rate, 200 + i, c.length, c.from, c.to, c.resonance).ToClip("creak_" + std::to_string(i + 1)));
    }
    out.push_back(Bell(rate).ToClip("bell"));
    out.push_back(PlateFall(rate, 300, 1.0f).ToClip("plate_fall_1"));
    out.push_back(PlateFall(rate, 310, 0.88f).ToClip("plate_fall_2"));
    out.push_back(BottleFall(rate, 320, 1.0f).ToClip("bottle_fall_1"));
    out.push_back(BottleFall(rate, 330, 1.12f).ToClip("bottle_fall_2"));
    out.push_back(DoorOpen(rate).ToClip("door_open"));
    out.push_back(DoorClose(rate).ToClip("door_close"));
    out.push_back(DoorLocked(rate).ToClip("door_locked"));
    out.push_back(TrapSnap(rate).ToClip("trap_snap"));
    out.push_back(TrapRelease(rate).ToClip("trap_release"));
    out.push_back(Clothes(rate, 0.4f, 2600, 1400, 401).ToClip("crouch"));
    out.push_back(Clothes(rate, 0.5f, 1500, 2800, 402).ToClip("stand"));
    out.push_back(FallThud(rate).ToClip("fall_thud"));
    out.push_back(OrnamentFall(rate).ToClip("ornament_fall"));
    out.push_back(Clink(rate).ToClip("clink"));
    out.push_back(AirRush(rate).ToClip("air_rush"));
}

}  // namespace content
