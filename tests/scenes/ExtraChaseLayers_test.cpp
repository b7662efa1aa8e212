/*
 * Plays a recorded yard run and watches the chase music on every tick. The callback only gathers
 * what it sees into flags, counts and times, and the expectations after the run judge them, so a
 * fault that lasts many ticks is reported once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "ExtraRun.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "scenes/ChaseMusicLayers.h"

namespace {

using extra_scenario::ExtraRun;
using extra_scenario::kDt;

// The madman runs at a player standing still: his tune builds up over the
// chase in the house's layers, on its beat, and all of it stops at the execution.
TEST(ExtraChaseLayers, TheYardsChaseBuildsInLayersOnTheTunesBeatAndStopsWithTheExecution) {
    ExtraRun run(1);
    platform::GameObject* musicObject = run.Find("MadmanChaseMusic");
    ASSERT_NE(musicObject, nullptr);
    auto* music = musicObject->GetComponent<scenes::ChaseMusicLayers>();
    ASSERT_TRUE(music && music->tune);
    ASSERT_EQ(music->layers.size(), 3u);
    for (const auto& l : music->layers) {
        ASSERT_NE(l.source->clip, nullptr);
        EXPECT_EQ(l.source->bus, platform::AudioBus::Music);
    }

    std::optional<double> chaseFrom, tuneStopped;
    int earlyLayers = -1, lateLayers = 0;
    bool offBeat = false, layerAfterStop = false;
    ASSERT_TRUE(run.Play("extra_stand_still.txt", 30, [&](double t) {
        // Ends the run before the music is read again, since its objects belong to the yard and
        // not to the menu.
        if (run.menuLoadedAt) return false;
        const bool tune = music->tune->isPlaying();
        if (tune && !chaseFrom) chaseFrom = t;
        if (!tune && chaseFrom && !tuneStopped) tuneStopped = t;
        int in = 0;
        for (const auto& l : music->layers) {
            if (tune) {
                const float length = l.source->clip->length();
                // Distance between the two play positions around the loop, so a wrap is no gap.
                // With length 8, a layer at 0.01 and the tune at 7.99: -7.98 + 12 = 4.02, less 4
                // is 0.02. Adding 1.5 lengths keeps fmod's input positive.
                const float apart = std::fabs(std::fmod(l.source->time() - music->tune->time() + 1.5f * length, length) - 0.5f * length);
                // Layers must be playing even while silent, as they come in by volume; half a
                // frame of drift is allowed.
                offBeat = offBeat || !l.source->isPlaying() || apart > 0.5f * kDt + 1e-3f;
            } else if (tuneStopped) {
                layerAfterStop = layerAfterStop || l.source->isPlaying();
            }
            in += l.source->volume >= 0.5f * l.volume;
        }
        // Taken once, on the chase's first tick; -1 means not taken yet.
        if (chaseFrom && earlyLayers < 0) earlyLayers = in;
        if (chaseFrom && !tuneStopped) lateLayers = std::max(lateLayers, in);
        return true;
    }));
    // Checked first, because an earlyLayers still at -1 would pass the test below.
    ASSERT_TRUE(chaseFrom) << "he never chased";
    ASSERT_TRUE(tuneStopped) << "the chase never ended";
    EXPECT_FALSE(offBeat) << "a layer lost the tune's time";
    EXPECT_LT(earlyLayers, 3) << "the chase begins with the tune alone or nearly";
    EXPECT_EQ(lateLayers, 3) << "and builds to all its layers";
    EXPECT_FALSE(layerAfterStop) << "a layer went on after the tune";
}

}  // namespace
