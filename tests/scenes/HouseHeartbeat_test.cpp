/*
 * Checks the heartbeat twice over: first the bare rule that turns a distance and a chase flag into
 * a rate and a volume, then the beats and captions that come out of the running house. The second
 * test plays a script, counts captions as they appear, and afterwards sorts the logged heartbeat
 * sounds into three stretches of time to compare them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HouseRun.h"
#include "menus/Captions.h"
#include "menus/GameLanguage.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Text.h"
#include "scenes/HouseHeartbeat.h"

namespace {

using scenes::HouseHeartbeat;

TEST(HouseHeartbeat, TheHeartQuickensAndGrowsLouderAsSheNearsAndRacesInAChase) {
    float lastRate = 0, lastVolume = 0;
    // Steps of 0.5 are exact in a float, so the loop meets both 12 and 1. At 12 only silence is
    // checked; from 11.5 inward each pulse is held against the one before.
    for (float d = 12; d >= 1; d -= 0.5f) {
        SCOPED_TRACE(d);
        const HouseHeartbeat::Pulse p = HouseHeartbeat::PulseFor(d, false);
        if (d >= 12) {
            EXPECT_EQ(p.volume, 0) << "not heard when she is far";
            continue;
        }
        EXPECT_GE(p.beatsPerMinute, lastRate);
        EXPECT_GE(p.volume, lastVolume);
        lastRate = p.beatsPerMinute;
        lastVolume = p.volume;
    }
    // A constant rate would pass the loop above; these two bounds force a real rise, from at most
    // 80 beats a minute to at least 140.
    EXPECT_GE(HouseHeartbeat::PulseFor(2, false).beatsPerMinute, 140);
    EXPECT_LE(HouseHeartbeat::PulseFor(11.9f, false).beatsPerMinute, 80);
    EXPECT_EQ(HouseHeartbeat::PulseFor(1, false).beatsPerMinute, HouseHeartbeat::PulseFor(2, false).beatsPerMinute)
        << "no faster than racing";

    const HouseHeartbeat::Pulse farChase = HouseHeartbeat::PulseFor(30, true);
    EXPECT_GT(farChase.volume, 0) << "a chase is heard however far she is";
    EXPECT_GT(farChase.beatsPerMinute, HouseHeartbeat::PulseFor(10, false).beatsPerMinute);
    EXPECT_EQ(HouseHeartbeat::PulseFor(2, true).beatsPerMinute, HouseHeartbeat::PulseFor(2, false).beatsPerMinute);
}

// Crone held overhead, then farther off, then out of hearing: the beats the
// player hears come fast, then slower, then not at all, and with captions on
// the racing heart is captioned once, not at every beat.
TEST(HouseHeartbeat, InTheHouseTheBeatsFollowHowNearSheIs) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl());
    platform::StoredSettings::SetInt(menus::Captions::kEnabledKey, 1);
    // The caption is recognised below by its Chinese text, so the language has to be chosen before
    // the script plays.
    menus::GameLanguage::Choose(menus::Language::Chinese);
    const auto* captions = house.engine.scene().FindObjectOfType<menus::Captions>(true);
    ASSERT_NE(captions, nullptr);
    auto& audio = house.engine.System<platform::AudioSystem>();
    // Cleared once control is given, so beats from the wake-up are not counted, and the start time
    // is read at the same moment.
    audio.ClearPlays();
    const double start = house.engine.time().gameTime();
    std::vector<bool> shown(captions->lines.size(), false);
    int heartCaptions = 0;
    ASSERT_TRUE(house.Play("heartbeat_near.txt", 12, [&](double) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool heart = captions->lines[i]->text == "心跳加快";
            // Counts a line only on the frame it turns into the heart caption: three frames of the
            // same text add 1. The same caption moving to another line would count again.
            heartCaptions += heart && !shown[i];
            shown[i] = heart;
        }
        return true;
    }));
    EXPECT_EQ(heartCaptions, 1);

    struct Stretch {
        double from, to;
        int beats = 0;
        float loudest = 0;
    };
    // Seconds from the script's start, with the end left out. The gaps keep the changes between
    // stretches out of the count: a beat at 4.5 s belongs to none.
    Stretch overhead{1, 4}, landing{5, 8}, cellar{9, 12};
    for (const auto& p : audio.plays()) {
        if (p.clip != "heartbeat") continue;
        for (Stretch* s : {&overhead, &landing, &cellar}) {
            const double t = p.time - start;
            if (t < s->from || t >= s->to) continue;
            ++s->beats;
            s->loudest = std::max(s->loudest, p.volume);
        }
    }
    EXPECT_GE(overhead.beats, 6) << "about two a second with her 3.2 m away";
    EXPECT_GT(overhead.beats, landing.beats);
    EXPECT_GE(landing.beats, 2);
    EXPECT_GT(overhead.loudest, landing.loudest);
    EXPECT_EQ(cellar.beats, 0) << "out of hearing";
}

}  // namespace
