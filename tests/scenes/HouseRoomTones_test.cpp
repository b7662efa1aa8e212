/*
 * Checks the background tone of each room: that the house has a looping source for it, and that
 * the tones cross over when the player changes rooms. The first test reads the freshly loaded
 * scene without running a frame. The second places the player's body by hand, first in the hall
 * and then in the cellar, and watches both volumes frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "HouseRun.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "scenes/HouseLayout.h"
#include "scenes/HouseRoomTones.h"

namespace {

using scenes::HouseRoomTones;

TEST(HouseRoomTones, EveryRoomHasATonePlayedInTheHouseAndKindredRoomsShareOne) {
    house_scenario::HouseRun house(1);
    const auto* tones = house.engine.scene().FindObjectOfType<HouseRoomTones>(true);
    ASSERT_NE(tones, nullptr);
    for (const auto& room : scenes::HouseLayout::Rooms()) {
        SCOPED_TRACE(std::string(room.name));
        const std::string_view tone = HouseRoomTones::ToneOfRoom(room.name);
        bool looped = false;
        // A tone counts only if its name matches the room's and its source has a clip and is set
        // to loop; a matching name alone is not enough.
        for (const auto& t : tones->tones) looped = looped || (t.clip == tone && t.source->clip && t.source->loop);
        EXPECT_TRUE(looped) << "its tone loops in the house";
    }
    EXPECT_NE(HouseRoomTones::ToneOfRoom("Kitchen"), HouseRoomTones::ToneOfRoom("Cellar"));
    EXPECT_NE(HouseRoomTones::ToneOfRoom("Bathroom"), HouseRoomTones::ToneOfRoom("StartBedroom"));
    EXPECT_EQ(HouseRoomTones::ToneOfRoom("GuestBedroom"), HouseRoomTones::ToneOfRoom("ChildBedroom"));
    EXPECT_TRUE(HouseRoomTones::ToneOfRoom("").empty()) << "outside, only the night";
}

// Going down to the cellar, the hall's clock fades out and the vault's hum
// fades in; neither jumps, and the room left rests once it is silent.
TEST(HouseRoomTones, TheRoomThePlayerIsInSwellsInAsTheRoomLeftFades) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl());
    // Crone would catch the player standing about in the hall.
    for (platform::Behaviour* ai : house.engine.scene().FindBehavioursByClassName("Crone_AI", true)) {
        ai->SetEnabled(false);
        if (auto* agent = ai->gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(false);
    }
    auto* tones = house.engine.scene().FindObjectOfType<HouseRoomTones>(true);
    ASSERT_NE(tones, nullptr);
    // Returns null when no tone uses that clip, so both results are asserted before use.
    auto toneOf = [&](std::string_view clip) -> platform::AudioSource* {
        for (auto& t : tones->tones)
            if (t.clip == clip) return t.source;
        return nullptr;
    };
    platform::AudioSource* hall = toneOf("room_tone_hall");
    platform::AudioSource* cellar = toneOf("room_tone_cellar");
    ASSERT_TRUE(hall && cellar);
    house.body->transform().SetPosition({8, 0, 6});
    // Three seconds let the fades settle, so the checks below see full volume and exact silence,
    // and the second move starts from a known state.
    for (int i = 0; i < 3 * house_scenario::kFps; ++i) house.engine.RunFrame(house_scenario::kDt);
    EXPECT_FLOAT_EQ(hall->volume, tones->volume);
    EXPECT_EQ(cellar->volume, 0);
    EXPECT_TRUE(hall->isPlaying());
    EXPECT_FALSE(cellar->isPlaying());

    // The height of -1.2 puts the body below the hall's floor, in the cellar.
    house.body->transform().SetPosition({13, -1.2f, 5});
    // Starting from the settled volumes makes a jump in the very first frame after the move count
    // too.
    float biggestStep = 0, lastHall = hall->volume, lastCellar = cellar->volume;
    for (int i = 0; i < 3 * house_scenario::kFps; ++i) {
        house.engine.RunFrame(house_scenario::kDt);
        // Keeps the largest change of either tone in a single frame, rising or falling.
        biggestStep = std::max({biggestStep, std::fabs(hall->volume - lastHall), std::fabs(cellar->volume - lastCellar)});
        lastHall = hall->volume;
        lastCellar = cellar->volume;
    }
    EXPECT_EQ(hall->volume, 0);
    EXPECT_FLOAT_EQ(cellar->volume, tones->volume);
    // With each step below a tenth of full volume, the fade must take more than ten frames, a
    // third of a second at 30 frames per second.
    EXPECT_LT(biggestStep, tones->volume / 10) << "a fade, not a cut";
    EXPECT_FALSE(hall->isPlaying());
    EXPECT_TRUE(cellar->isPlaying());
}

}  // namespace
