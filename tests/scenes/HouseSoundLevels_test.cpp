#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "HouseRun.h"
#include "noise/SoundFloor.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace {

// The loudest tenth of a second of a clip played at `volume`, in dBFS: what
// the ear takes for how loud a short sound is.
float HeardDb(const platform::AudioClip& clip, float volume) {
    const std::vector<float>& s = clip.samples();
    const std::size_t window = static_cast<std::size_t>(clip.sampleRate()) / 10;
    double loudest = 0;
    for (std::size_t from = 0; from + window <= s.size(); from += window / 4) {
        double sum = 0;
        for (std::size_t i = from; i < from + window; ++i) sum += double(s[i]) * s[i];
        loudest = std::max(loudest, std::sqrt(sum / double(window)));
    }
    return 20 * static_cast<float>(std::log10(std::max(loudest * volume, 1e-10)));
}

// A creaking board is the house's warning: it must stand out from the
// player's own footsteps as they are played in the house.
TEST(HouseSoundLevels, EveryBoardCreaksAtLeastSixDecibelsOverTheLoudestFootstep) {
    house_scenario::HouseRun house(1);
    ASSERT_NE(house.movement, nullptr);
    ASSERT_NE(house.movement->footstepAudioSource, nullptr);
    float loudestStep = -200;
    for (const platform::AudioClip* step : house.movement->footstepClips)
        loudestStep = std::max(loudestStep, HeardDb(*step, house.movement->footstepAudioSource->volume));
    ASSERT_GT(loudestStep, -60) << "the steps are heard at all";

    const auto boards = house.engine.scene().FindObjectsOfType<noise::SoundFloor>(true);
    ASSERT_FALSE(boards.empty());
    for (const noise::SoundFloor* board : boards) {
        ASSERT_NE(board->stepSound, nullptr) << board->gameObject().name();
        EXPECT_GE(HeardDb(*board->stepSound, board->volume), loudestStep + 6) << board->gameObject().name();
    }
}

}  // namespace
