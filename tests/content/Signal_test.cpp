/*
 * Checks halving a signal's sample rate, using pure tones whose loudness and pitch are known
 * beforehand, and checks that a signal made for its size alone reports the same clip length as a
 * real one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Figures.h"
#include "content/sounds/Signal.h"

namespace {

using content::Signal;

Signal Tone(float hz, float seconds) {
    Signal s(44100, seconds);
    s.Layer(0, seconds, [hz](float t) { return 0.5f * std::sin(2 * static_cast<float>(M_PI) * hz * t); });
    return s;
}

// Halving the rate keeps what is heard and drops what would fold back into it; a loop stays seamless.
TEST(SignalAtHalfRate, KeepsTheLowBandWhole) {
    // At 22050 Hz nothing above 11025 Hz can be held: a 12000 Hz tone left in would fold back to
    // 10050 Hz, so it must vanish.
    const struct {
        float hz;
        float rms;  // kept, of the tone's own
    } cases[] = {{100, 1}, {1000, 1}, {6000, 1}, {8000, 1}, {12000, 0}, {15000, 0}, {20000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        const Signal tone = Tone(c.hz, 0.5f);
        const Signal half = tone.AtHalfRate(true);
        EXPECT_EQ(half.rate(), 22050);
        EXPECT_EQ(half.size(), tone.size() / 2);
        const float kept = Figures::Rms(half.samples(), 0, half.samples().size()) /
                           Figures::Rms(tone.samples(), 0, tone.samples().size());
        EXPECT_NEAR(kept, c.rms, 0.01f) << "kept whole, or 40 dB down and more";
        if (c.rms == 0) continue;
        const Figures f = Figures::Of(half.samples(), half.rate());
        // A sine crosses zero twice a cycle, so 1000 Hz gives about 2000.
        EXPECT_NEAR(f.crossingsPerSecond, 2 * c.hz, 4) << "at its own pitch";
        // The right side is the sine's steepest step between samples plus 5%, about 0.015 at 100
        // Hz.
        EXPECT_LT(f.wrapJump, 0.5f * 2 * static_cast<float>(M_PI) * c.hz / half.rate() * 1.05f)
            << "no steeper where the loop wraps than the tone itself";
    }
}

TEST(SignalAtHalfRate, IsSizedAsItIsMade) {
    const Signal made = Tone(440, 1.3f).AtHalfRate(false);
    // Declared after `made`, since signals built while it exists come out without samples.
    Signal::SizingOnly sizing;
    const Signal sized = Tone(440, 1.3f).AtHalfRate(false);
    EXPECT_TRUE(sized.samples().empty());
    EXPECT_EQ(sized.ToClip("x").sampleCount(), made.ToClip("x").sampleCount());
    EXPECT_EQ(sized.ToClip("x").sampleRate(), 22050);
}

}  // namespace
