#include "content/sounds/EscapeSounds.h"

#include "content/sounds/Signal.h"
#include "content/sounds/SoundParts.h"

namespace content {

namespace {

using P = SoundParts;

Signal Crawl(int rate, float length, float from, float to, std::uint32_t seed) {
    Signal s(rate, length);
    P::Rustle(s, 0, length, from, to, seed, 1);
    P::Thump(s, length * 0.4f, 80, 0.3f, 0.08f, 0.08f);  // a knee on the boards
    s.NormalizePeak(0.5f);
    s.FadeEdges(0.01f, 0.04f);
    return s;
}

// A key turns, the shackle springs and rattles free.
Signal PadlockUnlock(int rate) {
    Signal s(rate, 0.8f);
    P::Click(s, 0, 501, 2500, 0.02f, 0.5f);
    P::NoiseHit(s, 0.12f, 502, 1800, 3, 0.03f, 0.4f);
    P::Ring(s, 0.22f, {{1900, 0.2f, 1}, {3300, 0.14f, 0.6f}, {5200, 0.08f, 0.3f}}, 0.45f);
    P::Click(s, 0.22f, 503, 3000, 0.015f, 0.6f);
    P::Ring(s, 0.38f, {{1700, 0.12f, 1}, {2900, 0.08f, 0.5f}}, 0.2f);
    s.NormalizePeak(0.8f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// The dial ticks round to each number, then the bolt clunks back.
Signal CombinationUnlock(int rate) {
    Signal s(rate, 1.1f);
    std::uint32_t seed = 511;
    for (int i = 0; i < 9; ++i) P::Click(s, 0.06f * static_cast<float>(i), seed++, 3500, 0.01f, 0.35f);
    P::Thump(s, 0.62f, 130, 0.4f, 0.1f, 0.8f);
    P::NoiseHit(s, 0.62f, seed++, 900, 1.5f, 0.06f, 0.6f);
    P::Ring(s, 0.62f, {{1400, 0.15f, 1}, {2600, 0.1f, 0.5f}}, 0.3f);
    s.NormalizePeak(0.8f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// A hammer on a nailed board: the first blow cracks it, the second tears it off.
Signal BoardHit(int rate, bool second) {
    Signal s(rate, second ? 1.0f : 0.7f);
    P::Thump(s, 0, 90, 0.6f, 0.12f, 1);
    P::NoiseHit(s, 0, second ? 522 : 521, 600, 1.2f, 0.1f, 0.9f);
    P::Click(s, 0, 523, 2000, 0.02f, 0.6f);
    P::Ring(s, 0, {{3100, 0.05f, 1}}, 0.15f);  // the nail head
    if (second) {
        P::Creak(s, 0.08f, 0.3f, 120, 50, 700, 524, 0.4f);
        P::Thump(s, 0.5f, 70, 0.5f, 0.2f, 0.7f);  // the board lands
        P::NoiseHit(s, 0.5f, 525, 400, 1, 0.12f, 0.5f);
    }
    s.NormalizePeak(0.85f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// Pliers bite through taut wire: a snap and a short twang.
Signal WireCut(int rate) {
    Signal s(rate, 0.6f);
    P::Click(s, 0, 531, 4000, 0.01f, 1);
    P::NoiseHit(s, 0, 532, 5000, 2, 0.02f, 0.5f);
    P::Ring(s, 0.005f, {{880, 0.12f, 1}, {1760, 0.08f, 0.5f}, {2640, 0.05f, 0.3f}}, 0.35f);
    s.NormalizePeak(0.8f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// The heavy front door: the latch, a long complaint from its hinges, and the wind outside.
Signal EscapeDoor(int rate) {
    Signal s(rate, 3.2f);
    P::Click(s, 0, 541, 1800, 0.03f, 0.6f);
    P::Thump(s, 0.02f, 90, 0.3f, 0.15f, 0.6f);
    P::Creak(s, 0.2f, 2.2f, 30, 70, 520, 542, 1);
    P::Whoosh(s, 0.6f, 2.2f, 200, 900, 543, 0.35f);
    P::Thump(s, 2.4f, 60, 0.4f, 0.3f, 0.7f);  // it swings into the wall
    s.NormalizePeak(0.8f);
    s.FadeEdges(0, 0.3f);
    return s;
}

// The safe's bolts slide and its heavy door creaks round.
Signal SafeOpen(int rate) {
    Signal s(rate, 1.4f);
    P::Click(s, 0, 551, 2500, 0.02f, 0.5f);
    P::Thump(s, 0.05f, 160, 0.3f, 0.08f, 0.6f);
    P::Ring(s, 0.05f, {{1200, 0.2f, 1}, {2300, 0.12f, 0.5f}}, 0.25f);
    P::Creak(s, 0.3f, 1.0f, 70, 40, 1100, 552, 0.8f);
    s.NormalizePeak(0.75f);
    s.FadeEdges(0, 0.05f);
    return s;
}

// A locked steel handle jerked twice.
Signal SafeLocked(int rate) {
    Signal s(rate, 0.5f);
    for (float at : {0.0f, 0.16f}) {
        P::NoiseHit(s, at, 561, 1200, 2.5f, 0.05f, 0.5f);
        P::Ring(s, at, {{1500, 0.08f, 1}, {2700, 0.05f, 0.4f}}, 0.3f);
        P::Thump(s, at, 180, 0.3f, 0.05f, 0.4f);
    }
    s.NormalizePeak(0.75f);
    s.FadeEdges(0, 0.03f);
    return s;
}

}  // namespace

void AddBedAndSafeSounds(std::vector<platform::AudioClip>& out, int rate) {
    out.push_back(Crawl(rate, 0.7f, 1200, 2400, 581).ToClip("crawl_under"));
    out.push_back(Crawl(rate, 0.7f, 2400, 1300, 582).ToClip("crawl_out"));
    out.push_back(SafeLocked(rate).ToClip("safe_locked"));
}

void AddUnlockingSounds(std::vector<platform::AudioClip>& out, int rate) {
    out.push_back(SafeOpen(rate).ToClip("safe_open"));
    out.push_back(PadlockUnlock(rate).ToClip("padlock_unlock"));
    out.push_back(CombinationUnlock(rate).ToClip("combination_unlock"));
    out.push_back(BoardHit(rate, false).ToClip("board_hit_1"));
    out.push_back(BoardHit(rate, true).ToClip("board_hit_2"));
    out.push_back(WireCut(rate).ToClip("wire_cut"));
    out.push_back(EscapeDoor(rate).ToClip("escape_door"));
}

}  // namespace content
