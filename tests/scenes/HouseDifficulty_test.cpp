/*
 * Builds the house under a stored difficulty level and checks what the choice changes in Crone_AI
 * and DayManager: 0 is easy, 1 normal and 2 hard. A StoredDifficulty supplies a settings path, and
 * HouseAt starts a house from that path and looks up the two objects the checks read. The normal
 * and hard tests compare values on two houses held side by side, while the easy test runs the
 * engine until the player has control and then until she patrols.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HouseRun.h"
#include "StoredChoice.h"
#include "days/DayManager.h"
#include "hunter/Crone_AI.h"
#include "hunter/SightCheck.h"
#include "scenes/HouseDayCards.h"

namespace {

using platform::Vector3;

// The menu's choice of difficulty, as a run after the menu finds it.
struct StoredDifficulty : house_scenario::StoredChoice {
    explicit StoredDifficulty(int level) : StoredChoice("Difficulty", level) {}
};

struct HouseAt {
    // Must stay the first member: members are built in declaration order, and the two lookups that
    // follow read its scene.
    house_scenario::HouseRun house;
    hunter::Crone_AI* crone;
    days::DayManager* days;
    explicit HouseAt(const std::string& settings)
        : house(1, settings),
          crone(house.engine.scene().FindObjectOfType<hunter::Crone_AI>(true)),
          days(house.engine.scene().FindObjectOfType<days::DayManager>(true)) {}
};

// Whether she would look along a ray at a player standing `metres` straight ahead of her eyes.
bool WouldSee(const hunter::Crone_AI& crone, float metres, float degreesOff) {
    hunter::SightLook look;
    look.eye = {0, 1.7f, 0};
    look.forward = {0, 0, 1};
    const float a = degreesOff * 3.14159265f / 180;
    // The player's head is put level with her eyes and turned about the vertical axis. For 10 m at
    // 80 degrees the offset is about (9.85, 0, 1.74), which is still 10 m long and so agrees with
    // the distance set below.
    look.player = look.eye + Vector3{std::sin(a), 0, std::cos(a)} * metres;
    look.distanceToPlayerHead = metres;
    look.detectionRange = crone.detectionRange;
    look.detectionAngle = crone.detectionAngle;
    return hunter::SightRayDirection(look).has_value();
}

TEST(HouseDifficulty, NormalIsTheHouseAsItIsWithoutAChoice) {
    const StoredDifficulty normal(1);
    HouseAt chosen(normal.path());
    HouseAt unset("");
    ASSERT_TRUE(chosen.crone && unset.crone && chosen.days && unset.days);
    EXPECT_EQ(chosen.crone->detectionRange, unset.crone->detectionRange);
    EXPECT_EQ(chosen.crone->detectionAngle, unset.crone->detectionAngle);
    EXPECT_EQ(chosen.crone->moveSpeed, unset.crone->moveSpeed);
    EXPECT_EQ(chosen.crone->chaseSpeed, unset.crone->chaseSpeed);
    EXPECT_EQ(chosen.crone->hearingRange, 0.0f) << "she hears the whole house";
    EXPECT_EQ(chosen.days->maxDays, 5);
    EXPECT_TRUE(chosen.days->difficultyName.empty()) << "normal adds nothing to the log";
}

TEST(HouseDifficulty, HardCroneSeesFartherAndWiderAndTheGameHasThreeDays) {
    const StoredDifficulty hard(2), normal(1);
    HouseAt h(hard.path()), n(normal.path());
    ASSERT_TRUE(h.crone && n.crone);
    // 24 m ahead, and 80 degrees off her nose: out of her normal reach and cone, within her hard one.
    EXPECT_FALSE(WouldSee(*n.crone, 24, 0));
    EXPECT_TRUE(WouldSee(*h.crone, 24, 0));
    EXPECT_FALSE(WouldSee(*n.crone, 10, 80));
    EXPECT_TRUE(WouldSee(*h.crone, 10, 80));
    EXPECT_GT(h.crone->chaseSpeed, n.crone->chaseSpeed);
    EXPECT_EQ(h.days->maxDays, 3);
    EXPECT_EQ(h.days->dayImages.size(), 3u);
    EXPECT_STREQ(scenes::HouseDayCards::Title(3, 3), "最后一天");
}

TEST(HouseDifficulty, TheLogNamesAnEasyDayAndEasyCroneDoesNotHearAcrossTheHouse) {
    const StoredDifficulty easy(0);
    HouseAt e(easy.path());
    ASSERT_TRUE(e.house.WaitForControl(2));
    bool named = false;
    // Once a line matches, the flag stays set whatever the later lines hold.
    for (const auto& line : e.house.engine.log().lines()) named = named || line.text == "第1天 难度：简单 Easy";
    EXPECT_TRUE(named);
    EXPECT_EQ(e.days->maxDays, 7);
    EXPECT_EQ(e.days->dayImages.size(), 7u);

    // Control may be handed over before she is switched on, so she gets up to 30 more frames; the
    // checks on her state need her active.
    for (int i = 0; i < 30 && !e.crone->isActiveAndEnabled(); ++i) e.house.engine.RunFrame(house_scenario::kDt);
    ASSERT_TRUE(e.crone->isActiveAndEnabled());
    ASSERT_EQ(e.crone->currentState, hunter::AIState::Patrolling);
    const Vector3 her = e.crone->transform().position();
    // Five metres past her range, so the result turns on the range itself. A range of 0, which on
    // normal means the whole house, would have her chase this noise and fail the test.
    e.crone->OnHeardSound(her + Vector3{e.crone->hearingRange + 5, 0, 0});
    EXPECT_EQ(e.crone->currentState, hunter::AIState::Patrolling) << "a noise beyond her hearing goes unheard";
    e.crone->OnHeardSound(her + Vector3{1, 0, 0});
    EXPECT_EQ(e.crone->currentState, hunter::AIState::ChasingSound);
}

}  // namespace
