#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HouseRun.h"
#include "days/DayManager.h"
#include "hunter/Crone_AI.h"
#include "noise/SoundFloor.h"
#include "scenes/HouseHeartbeat.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/internal/Spatial.h"
#include "platform/core/GameObject.h"
#include "scenes/FloorSurface.h"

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

constexpr scenes::FloorSurface kSurfaces[] = {scenes::FloorSurface::Wood, scenes::FloorSurface::Rug, scenes::FloorSurface::Tile,
                                               scenes::FloorSurface::Stone, scenes::FloorSurface::Gravel};

// The loudest step of a floor as the player's footstep source plays it.
float LoudestStepDb(const house_scenario::HouseRun& house, scenes::FloorSurface surface) {
    float loudest = -200;
    for (const platform::AudioClip* step : scenes::FootstepClipsOf(surface))
        loudest = std::max(loudest, HeardDb(*step, house.movement->footstepAudioSource->volume));
    return loudest;
}

// A creaking board is the house's warning: it must stand out from the
// player's own steps on any floor, as they are played in the house.
TEST(HouseSoundLevels, EveryBoardCreaksAtLeastSixDecibelsOverTheLoudestFootstep) {
    house_scenario::HouseRun house(1);
    ASSERT_NE(house.movement, nullptr);
    ASSERT_NE(house.movement->footstepAudioSource, nullptr);
    float loudestStep = -200;
    for (scenes::FloorSurface surface : kSurfaces) loudestStep = std::max(loudestStep, LoudestStepDb(house, surface));
    ASSERT_GT(loudestStep, -60) << "the steps are heard at all";

    const auto boards = house.engine.scene().FindObjectsOfType<noise::SoundFloor>(true);
    ASSERT_FALSE(boards.empty());
    for (const noise::SoundFloor* board : boards) {
        ASSERT_NE(board->stepSound, nullptr) << board->gameObject().name();
        EXPECT_GE(HeardDb(*board->stepSound, board->volume), loudestStep + 6) << board->gameObject().name();
    }
}

// Floors differ as they would underfoot: the rug swallows the step, the hard
// floors are all heard, and none drowns the others.
TEST(HouseSoundLevels, TheRugIsTheSoftestFloorAndTheHardFloorsStayWithinAFewDecibels) {
    house_scenario::HouseRun house(1);
    ASSERT_NE(house.movement, nullptr);
    ASSERT_NE(house.movement->footstepAudioSource, nullptr);
    const float rug = LoudestStepDb(house, scenes::FloorSurface::Rug);
    float quietestHard = 0, loudestHard = -200;
    for (scenes::FloorSurface hard : {scenes::FloorSurface::Wood, scenes::FloorSurface::Tile, scenes::FloorSurface::Stone,
                                      scenes::FloorSurface::Gravel}) {
        const float db = LoudestStepDb(house, hard);
        SCOPED_TRACE(std::string(scenes::FloorSurfaceName(hard)));
        EXPECT_GE(db, rug + 2);
        quietestHard = std::min(quietestHard, db);
        loudestHard = std::max(loudestHard, db);
    }
    EXPECT_LT(loudestHard - quietestHard, 4);
}

// The house's hum is always there under everything: no stretch of more than
// two seconds of it, as it plays in the house, falls below -60 dBFS.
TEST(HouseSoundLevels, TheHouseAmbienceNeverFallsSilentForTwoSeconds) {
    house_scenario::HouseRun house(1);
    const platform::GameObject* ambience = house.engine.scene().Find("HouseAmbience");
    ASSERT_NE(ambience, nullptr);
    const auto* source = ambience->GetComponent<platform::AudioSource>();
    ASSERT_TRUE(source && source->clip);
    const std::vector<float>& s = source->clip->samples();
    const std::size_t window = static_cast<std::size_t>(source->clip->sampleRate()) / 10;
    float quietRun = 0, longestQuiet = 0;
    // Twice round, so a quiet stretch across the loop's seam counts whole.
    for (std::size_t from = 0; from + window <= 2 * s.size(); from += window) {
        double sum = 0;
        for (std::size_t i = from; i < from + window; ++i) sum += double(s[i % s.size()]) * s[i % s.size()];
        const float db = 20 * static_cast<float>(std::log10(std::max(std::sqrt(sum / double(window)) * source->volume, 1e-10)));
        quietRun = db < -60 ? quietRun + 0.1f : 0;
        longestQuiet = std::max(longestQuiet, quietRun);
    }
    EXPECT_LT(longestQuiet, 2);
}

// The pounding heart with Crone at arm's length is dread, not noise: it
// stays under the creak of every board, the cue the player listens for.
TEST(HouseSoundLevels, TheRacingHeartStaysUnderEveryCreak) {
    house_scenario::HouseRun house(1);
    const auto* heart = house.engine.scene().FindObjectOfType<scenes::HouseHeartbeat>(true);
    ASSERT_TRUE(heart && heart->beat);
    const float racing = HeardDb(*heart->beat, scenes::HouseHeartbeat::PulseFor(0, true).volume);
    const auto boards = house.engine.scene().FindObjectsOfType<noise::SoundFloor>(true);
    ASSERT_FALSE(boards.empty());
    for (const noise::SoundFloor* board : boards)
        EXPECT_LT(racing, HeardDb(*board->stepSound, board->volume)) << board->gameObject().name();
}

// Waking up after a capture is the calm after it: the wake-up is heard
// quieter than Crone's blow at the reach she strikes from.
TEST(HouseSoundLevels, TheWakeUpIsQuieterThanTheCapturesBlow) {
    house_scenario::HouseRun house(1);
    const auto* days = house.engine.scene().FindObjectOfType<days::DayManager>(true);
    const auto* crone = house.engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    ASSERT_TRUE(days && days->wakeUpAudioSource && days->wakeUpAudioSource->clip);
    ASSERT_TRUE(crone && crone->attackAudioSource && crone->hitSound);
    const platform::AudioSource& blow = *crone->attackAudioSource;
    const float reach = platform::Spatial::Rolloff(blow.rolloffMode, blow.minDistance, blow.maxDistance, crone->attackRange);
    const float wakeUp = HeardDb(*days->wakeUpAudioSource->clip, days->wakeUpAudioSource->volume);
    EXPECT_LE(wakeUp, HeardDb(*crone->hitSound, blow.volume * reach) - 3);
}

}  // namespace
