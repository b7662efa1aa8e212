#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HouseRun.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/navigation/NavMeshAgent.h"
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

// Loudness in dBFS of each tenth of a second of `samples`.
std::vector<float> TenthsDb(const std::vector<float>& samples, int rate) {
    const std::size_t window = static_cast<std::size_t>(rate) / 10;
    std::vector<float> db;
    for (std::size_t from = 0; from + window <= samples.size(); from += window) {
        double sum = 0;
        for (std::size_t i = from; i < from + window; ++i) sum += double(samples[i]) * samples[i];
        db.push_back(20 * static_cast<float>(std::log10(std::max(std::sqrt(sum / double(window)), 1e-10))));
    }
    return db;
}

// The house's sound is always there under everything: over a minute and a
// half of the house, its hum and the settling played over it, mixed as they
// were played, never fall below -60 dBFS for more than two seconds. The
// settling comes at uneven gaps, creaks and ticks both, each softer than the
// softest footstep so it never passes for a board under a foot.
TEST(HouseSoundLevels, TheHouseAmbienceMixedAsPlayedNeverFallsSilentForTwoSeconds) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl());
    for (platform::Behaviour* ai : house.engine.scene().FindBehavioursByClassName("Crone_AI", true)) {
        ai->SetEnabled(false);
        if (auto* agent = ai->gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(false);
    }
    for (int i = 0; i < 90 * house_scenario::kFps; ++i) house.engine.RunFrame(house_scenario::kDt);
    const double end = house.engine.time().gameTime();

    const auto& plays = house.engine.System<platform::AudioSystem>().plays();
    const auto bed = std::find_if(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "house_ambience"; });
    ASSERT_NE(bed, plays.end());
    const platform::AudioClip* hum = content::Sounds::Instance().Find("house_ambience");
    ASSERT_NE(hum, nullptr);
    const int rate = hum->sampleRate();
    std::vector<float> mix(static_cast<std::size_t>((end - bed->time) * rate), 0.0f);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] = hum->samples()[i % hum->samples().size()] * bed->volume;

    float softestStep = 0;
    for (scenes::FloorSurface surface : kSurfaces)
        for (const platform::AudioClip* step : scenes::FootstepClipsOf(surface))
            softestStep = std::min(softestStep, HeardDb(*step, house.movement->footstepAudioSource->volume));
    std::vector<double> settles;
    int creaks = 0, ticks = 0;
    for (const auto& p : plays) {
        if (p.clip.rfind("settle_", 0) != 0) continue;
        const platform::AudioClip* clip = content::Sounds::Instance().Find(p.clip);
        ASSERT_NE(clip, nullptr);
        EXPECT_LT(HeardDb(*clip, p.volume), softestStep) << p.clip << " at " << p.time << " s";
        const auto first = static_cast<std::size_t>((p.time - bed->time) * rate);
        // Read at its own rate.
        const auto& s = clip->samples();
        for (std::size_t i = 0; first + i < mix.size(); ++i) {
            const std::size_t j = i * static_cast<std::size_t>(clip->sampleRate()) / static_cast<std::size_t>(rate);
            if (j >= s.size()) break;
            mix[first + i] += s[j] * p.volume;
        }
        settles.push_back(p.time);
        creaks += p.clip.rfind("settle_creak", 0) == 0;
        ticks += p.clip.rfind("settle_tick", 0) == 0;
    }
    EXPECT_GE(creaks, 2);
    EXPECT_GE(ticks, 2);
    ASSERT_GE(settles.size(), 8u) << "the house settles every few seconds";
    float shortestGap = 1e9f, longestGap = 0;
    for (std::size_t i = 1; i < settles.size(); ++i) {
        shortestGap = std::min(shortestGap, static_cast<float>(settles[i] - settles[i - 1]));
        longestGap = std::max(longestGap, static_cast<float>(settles[i] - settles[i - 1]));
    }
    EXPECT_GT(longestGap - shortestGap, 2) << "at random, not to a beat";

    float quietRun = 0, longestQuiet = 0, quietest = 0;
    for (float db : TenthsDb(mix, rate)) {
        quietRun = db < -60 ? quietRun + 0.1f : 0;
        longestQuiet = std::max(longestQuiet, quietRun);
        quietest = std::min(quietest, db);
    }
    EXPECT_LT(longestQuiet, 2) << "quietest tenth " << quietest << " dBFS";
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
