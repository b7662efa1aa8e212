#include "content/sounds/FootstepSounds.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "content/sounds/Noise.h"
#include "content/sounds/Signal.h"
#include "content/sounds/SoundParts.h"

namespace content {

namespace {

using P = SoundParts;

// One foot meeting the floor: what the heel and then the ball of the foot
// each do, at `at`, scaled by `gain`.
using Strike = void (*)(Signal& s, float at, std::uint32_t seed, float pitch, float gain);

// A shoe on old boards: a hollow knock and the plank ringing under it.
void WoodStrike(Signal& s, float at, std::uint32_t seed, float pitch, float gain) {
    P::Thump(s, at, 95 * pitch, 0.5f, 0.18f, 0.7f * gain);
    P::NoiseHit(s, at, seed, 360 * pitch, 1.6f, 0.12f, 0.9f * gain);
    P::Ring(s, at, {{185 * pitch, 0.16f, 1}, {420 * pitch, 0.11f, 0.6f}, {760 * pitch, 0.07f, 0.35f}}, 0.3f * gain);
    P::Click(s, at, seed + 1, 2500, 0.008f, 0.12f * gain);
}

// A rug over the boards swallows the knock: a dull low thud and the pile's brush.
void RugStrike(Signal& s, float at, std::uint32_t seed, float pitch, float gain) {
    P::Thump(s, at, 80 * pitch, 0.3f, 0.14f, 0.6f * gain);
    P::NoiseHit(s, at, seed, 220 * pitch, 0.9f, 0.1f, 0.55f * gain);
    P::Rustle(s, at, 0.12f, 900, 600, seed + 1, 0.05f * gain);
}

// A hard heel on glazed tiles: a sharp tick, a short bright ring of the
// tile, little body.
void TileStrike(Signal& s, float at, std::uint32_t seed, float pitch, float gain) {
    P::Click(s, at, seed, 3500, 0.006f, 0.45f * gain);
    P::Ring(s, at, {{1900 * pitch, 0.09f, 1}, {3150 * pitch, 0.06f, 0.6f}, {4700 * pitch, 0.04f, 0.4f}}, 0.2f * gain);
    P::Thump(s, at, 120 * pitch, 0.4f, 0.1f, 0.45f * gain);
    P::NoiseHit(s, at, seed + 1, 1400 * pitch, 1.4f, 0.06f, 0.45f * gain);
}

// Stone flags with grit on them: a dead, hard knock and the grit crushed under
// the sole in a few tiny cracks.
void StoneStrike(Signal& s, float at, std::uint32_t seed, float pitch, float gain) {
    P::Thump(s, at, 110 * pitch, 0.5f, 0.1f, 0.55f * gain);
    P::NoiseHit(s, at, seed, 900 * pitch, 1.0f, 0.07f, 0.8f * gain);
    Noise grit(seed + 1);
    for (int k = 0; k < 6; ++k)
        P::Click(s, at + 0.002f + k * 0.005f + grit.Range(0, 0.003f), seed + 2 + k, 3500, 0.003f,
                 grit.Range(0.08f, 0.2f) * gain);
}

// Wet grass over gravel: a soft muddy thud under a spray of small stones
// crunching against each other.
void GravelStrike(Signal& s, float at, std::uint32_t seed, float pitch, float gain) {
    P::Thump(s, at, 70 * pitch, 0.3f, 0.11f, 0.4f * gain);
    P::NoiseHit(s, at, seed, 300 * pitch, 0.8f, 0.1f, 0.4f * gain);
    Noise stones(seed + 1);
    const int crunches = 16;
    for (int k = 0; k < crunches; ++k) {
        const float when = at + stones.Range(0, 0.1f);
        const float fade = 1 - static_cast<float>(k) / crunches;
        P::NoiseHit(s, when, seed + 2 + k, stones.Range(2200, 4800) * pitch, 2.5f, stones.Range(0.006f, 0.015f),
                    stones.Range(0.15f, 0.35f) * fade * gain);
    }
    P::Rustle(s, at, 0.1f, 1800, 1200, seed + 40, 0.05f * gain);
}

// A room answering: a few later, darker copies of the step.
void Reflect(Signal& s, std::initializer_list<std::pair<float, float>> echoes) {
    Signal dry = s;
    for (const auto& [delay, gain] : echoes) s.Add(dry, delay, gain);
}

// Heel, then the ball of the foot 70-95 ms later and softer: one step of
// 120-200 ms, each of the four a little different in pitch, gap and weight.
struct StepShape {
    float pitch, toeDelay, toeGain;
};
constexpr StepShape kShapes[4] = {{1.0f, 0.08f, 0.6f}, {0.9f, 0.088f, 0.52f}, {1.1f, 0.073f, 0.68f}, {0.95f, 0.095f, 0.57f}};

Signal Step(int rate, Strike strike, std::uint32_t seed, const StepShape& shape, float length) {
    Signal s(rate, length);
    strike(s, 0, seed, shape.pitch, 1);
    strike(s, shape.toeDelay, seed + 50, shape.pitch * 1.08f, shape.toeGain);
    return s;
}

struct Family {
    const char* name;
    Strike strike;
    float length;
    // How loud the floor is beside the others, as the loudest 100 ms in dBFS.
    float loudness;
};

}  // namespace

void AddFootstepSounds(std::vector<platform::AudioClip>& out, int rate) {
    const Family families[] = {
        {"wood", WoodStrike, 0.28f, -16},     {"rug", RugStrike, 0.24f, -21},       {"tile", TileStrike, 0.3f, -18},
        {"stone", StoneStrike, 0.4f, -17.5f}, {"gravel", GravelStrike, 0.26f, -18},
    };
    std::uint32_t seed = 100;
    for (const Family& f : families) {
        const std::string family = f.name;
        for (int i = 0; i < 4; ++i, seed += 100) {
            Signal s = Step(rate, f.strike, seed, kShapes[i], f.length);
            // The small tiled rooms ring back at once; the cellar's vault late and long.
            if (family == "tile") Reflect(s, {{0.019f, 0.22f}, {0.034f, 0.14f}});
            if (family == "stone") Reflect(s, {{0.043f, 0.3f}, {0.071f, 0.2f}, {0.112f, 0.12f}, {0.16f, 0.07f}});
            s.LevelLoudest(f.loudness, 0.1f);
            s.FadeEdges(0, 0.02f);
            out.push_back(s.ToClip("footstep_" + family + "_" + std::to_string(i + 1)));
        }
    }
}

}  // namespace content
