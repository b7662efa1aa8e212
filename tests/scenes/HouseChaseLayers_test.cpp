/*
 * Checks the layers over the chase music from three sides: how many are in for a given chase time
 * and distance, how loud the summed samples get, and how the audio sources behave in a scripted
 * chase. The first two tests only read the music's data in a house that plays no script. The last
 * one gathers times and flags in a callback over the whole chase and judges them once the script
 * is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <optional>

#include "HouseRun.h"
#include "hunter/ChaseMusicManager.h"
#include "hunter/Crone_AI.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "scenes/ChaseMusicLayers.h"

namespace {

using scenes::ChaseMusicLayers;
using house_scenario::kDt;

// Only a layer whose strength has reached 1 counts as in, so one that is still partly faded in
// counts as out.
int LayersIn(const ChaseMusicLayers& music, float seconds, float distance) {
    int in = 0;
    for (const auto& l : music.layers) in += ChaseMusicLayers::Strength(l, seconds, distance) >= 1;
    return in;
}

// The house's own layers: none at the start of a chase from afar, more the
// longer it lasts or the nearer she is, all of them for her last rush.
TEST(HouseChaseLayers, MoreLayersComeInAsTheChaseLastsAndAsSheNears) {
    house_scenario::HouseRun house(1);
    const auto* music = house.engine.scene().FindObjectOfType<ChaseMusicLayers>(true);
    ASSERT_NE(music, nullptr);
    ASSERT_GE(music->layers.size(), 3u);
    for (const auto& l : music->layers) ASSERT_NE(l.source->clip, nullptr);

    EXPECT_EQ(LayersIn(*music, 0, 20), 0) << "a chase begins with the tune alone";
    EXPECT_EQ(LayersIn(*music, 60, 20), static_cast<int>(music->layers.size())) << "a long chase has them all";
    EXPECT_EQ(LayersIn(*music, 0, 1), static_cast<int>(music->layers.size())) << "so has her reaching the player";
    int last = 0;
    // At a distance of 20 the count may stay or rise from one second to the next, but a layer that
    // drops out on the way fails here.
    for (float t = 0; t <= 60; t += 1) {
        const int in = LayersIn(*music, t, 20);
        EXPECT_GE(in, last) << t << " s into a chase";
        last = in;
    }
    // The sweep over time ended with the layers in, so the count starts again from zero. Steps of
    // 0.5 are exact in a float, so this sweep does reach a distance of 0.
    last = 0;
    for (float d = 20; d >= 0; d -= 0.5f) {
        const int in = LayersIn(*music, 0, d);
        EXPECT_GE(in, last) << d << " m away";
        last = in;
    }
    EXPECT_GT(LayersIn(*music, 6, 20), 0);
    EXPECT_LT(LayersIn(*music, 6, 20), static_cast<int>(music->layers.size())) << "they come in one after another";
}

// However far the chase has built, the tune and its layers together never clip.
TEST(HouseChaseLayers, TheWholeBuildPlaysWithoutClipping) {
    house_scenario::HouseRun house(1);
    const auto* music = house.engine.scene().FindObjectOfType<ChaseMusicLayers>(true);
    const auto* manager = house.engine.scene().FindObjectOfType<hunter::ChaseMusicManager>(true);
    ASSERT_TRUE(music && manager && manager->chaseMusic);
    // Each clip at its own rate, read at the same moment, over one turn of the tune.
    const auto at = [](const platform::AudioClip& clip, int i, int rate) {
        // Here i counts steps at the common rate and is scaled to the clip's own. With a common
        // rate of 44100 and a clip at 22050, step 44100 reads sample 22050, one second in for
        // both. The modulo starts a shorter clip over, as a loop would.
        const std::vector<float>& s = clip.samples();
        return s[static_cast<std::size_t>(static_cast<long>(i) * clip.sampleRate() / rate) % s.size()];
    };
    const platform::AudioClip& tune = *manager->chaseMusic;
    // Stepping at the highest rate among the clips moves each of them on by at most one sample a
    // step, so no peak is skipped.
    int rate = tune.sampleRate();
    for (const auto& l : music->layers) rate = std::max(rate, l.source->clip->sampleRate());
    float peak = 0;
    for (int i = 0; i < static_cast<int>(tune.length() * static_cast<float>(rate)); ++i) {
        // The tune at its greatest volume and each layer at its own full one make the loudest mix.
        // Signs are kept until the sum is done, since samples of opposite sign cancel.
        float v = at(tune, i, rate) * manager->maxVolume;
        for (const auto& l : music->layers) v += at(*l.source->clip, i, rate) * l.volume;
        peak = std::max(peak, std::fabs(v));
    }
    EXPECT_LT(peak, 0.95f);
}

// A slow Crone chases the player down the hall; the layers keep the tune's
// time, come in as she closes, and all stop with it, faded out, when she loses them.
TEST(HouseChaseLayers, InAChaseTheLayersBuildOnTheTunesBeatAndStopCleanlyWithIt) {
    house_scenario::HouseRun house(3);
    ASSERT_TRUE(house.WaitForControl());
    auto* music = house.engine.scene().FindObjectOfType<ChaseMusicLayers>(true);
    auto* manager = house.engine.scene().FindObjectOfType<hunter::ChaseMusicManager>(true);
    ASSERT_TRUE(music && manager && music->tune);

    std::optional<double> chaseFrom, tuneStopped;
    int earlyLayers = -1, lateLayers = 0;
    float loudestAtStop = 0;
    bool offBeat = false, layerAfterStop = false, overTune = false;
    std::vector<float> lastVolumes(music->layers.size(), 0);
    ASSERT_TRUE(house.Play("chase_layers.txt", 32, [&](double t) {
        const bool tune = music->tune->isPlaying();
        if (tune && !chaseFrom) chaseFrom = t;
        if (!tune && chaseFrom && !tuneStopped) {
            tuneStopped = t;
            // The stop is noticed before the loop below stores this frame's volumes, so these are
            // still the ones from the frame before, when the tune was last playing.
            for (float v : lastVolumes) loudestAtStop = std::max(loudestAtStop, v);
        }
        int in = 0;
        for (std::size_t i = 0; i < music->layers.size(); ++i) {
            const auto& l = music->layers[i];
            if (tune) {
                const float length = l.source->clip->length();
                // The distance between the two times goes the short way round the loop. With a
                // length of 10, a layer at 9.9 and the tune at 0.1, 9.8 + 15 = 24.8 leaves 4.8,
                // and less 5 that is 0.2 apart, not 9.8.
                const float apart = std::fabs(std::fmod(l.source->time() - music->tune->time() + 1.5f * length, length) - 0.5f * length);
                offBeat = offBeat || !l.source->isPlaying() || apart > 0.5f * kDt + 1e-3f;
                // The tune's volume over its maximum is how far it is faded in. A layer with a
                // full volume of 0.4 may reach 0.2 while the tune is at half.
                overTune = overTune || l.source->volume > l.volume * music->tune->volume / manager->maxVolume + 1e-4f;
            } else if (tuneStopped) {
                layerAfterStop = layerAfterStop || l.source->isPlaying();
            }
            lastVolumes[i] = l.source->volume;
            in += l.source->volume >= 0.5f * l.volume;
        }
        // Taken once, in the first frame more than a second into the chase; -1 means not yet
        // taken. The later figure is the most layers at half volume or more in any frame of the
        // chase.
        if (chaseFrom && t - *chaseFrom > 1 && earlyLayers < 0) earlyLayers = in;
        if (chaseFrom && !tuneStopped) lateLayers = std::max(lateLayers, in);
        return true;
    }));
    ASSERT_TRUE(chaseFrom) << "she never chased";
    ASSERT_TRUE(tuneStopped) << "the chase never ended";
    EXPECT_GT(*tuneStopped - *chaseFrom, 12) << "a long chase";
    EXPECT_FALSE(offBeat) << "a layer lost the tune's time";
    EXPECT_FALSE(overTune) << "a layer outran the tune's fade";
    EXPECT_GE(earlyLayers, 0);
    EXPECT_GT(lateLayers, earlyLayers) << "the music built up";
    EXPECT_LT(loudestAtStop, 0.05f) << "faded out, not cut";
    EXPECT_FALSE(layerAfterStop) << "a layer went on after the tune";
}

}  // namespace
