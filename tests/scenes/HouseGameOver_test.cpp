/*
 * Drives the house past its last day and follows the ending through to the menu scene. The test
 * sets the day counter over the limit, triggers the next day and steps frames until the game-over
 * panel shows. It then checks how the scene is arranged and times the scare and the return to the
 * menu from that moment.
 */
#include <gtest/gtest.h>

#include "HouseRun.h"
#include "days/DayManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace {

using house_scenario::kDt;

// Compares exact names over all the scene's objects and returns the first match, or null when
// there is none.
platform::GameObject* Named(platform::Engine& engine, const std::string& name) {
    for (auto* o : engine.scene().AllObjects())
        if (o->name() == name) return o;
    return nullptr;
}

}  // namespace

TEST(HouseGameOver, PastTheLastDayTheCinematicParksCroneInTheHallAndReturnsToTheMenu) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl());
    auto* days = house.engine.scene().FindObjectOfType<days::DayManager>();
    ASSERT_NE(days, nullptr);
    // One past the limit, so with five days the counter stands at 6 when the next day is asked
    // for.
    days->currentDay = days->maxDays + 1;
    days->TriggerNextDay();

    platform::GameObject* panel = days->gameOverPanel;
    ASSERT_NE(panel, nullptr);
    double shown = -1;
    // Waits at most five simulated seconds; shown stays -1 if the panel never appears, and the
    // assertion below stops the test.
    for (int i = 0; i < 5 / kDt && shown < 0; ++i) {
        house.engine.RunFrame(kDt);
        if (panel->activeSelf()) shown = platform::Time::time();
    }
    ASSERT_GT(shown, 0) << "the game-over panel never came up";
    house.engine.RunFrame(kDt);
    platform::GameObject* crone = Named(house.engine, "Crone");
    ASSERT_NE(crone, nullptr);
    const platform::Vector3 spot = Named(house.engine, "GameOverSpot")->transform().position();
    EXPECT_LT(platform::Vector3::Distance(crone->transform().position(), spot), 0.01f);
    EXPECT_FALSE(Named(house.engine, "LivingRoomDoor")->activeSelf());
    EXPECT_TRUE(Named(house.engine, "GameOverCamera1")->activeSelf());
    EXPECT_TRUE(house.engine.log().Contains("已开始播放idle动画"));

    double scare = -1, menu = -1;
    for (int i = 0; i < 30 / kDt && menu < 0; ++i) {
        house.engine.RunFrame(kDt);
        // The scene is checked first because the house's objects are looked up by name and used
        // directly in the other branch, which must not run once the menu is loaded.
        if (house.engine.scene().buildIndex() == 0) {
            menu = platform::Time::time();
        } else if (scare < 0 && Named(house.engine, "JumpScareCrone")->activeSelf()) {
            scare = platform::Time::time();
            EXPECT_TRUE(Named(house.engine, "GameOverCamera2")->activeSelf());
        }
    }
    // Both times count from the panel: if it shows at 10, the scare is due between 25.6 and 26.4
    // and the menu between 34.9 and 35.7. An event that never came leaves -1 and fails here.
    EXPECT_NEAR(scare - shown, 16, 0.4);
    EXPECT_NEAR(menu - shown, 25.3, 0.4);
}
