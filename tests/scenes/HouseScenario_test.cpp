/*
 * Plays input scripts through the whole house and checks where the player ends up, how low he
 * falls and which states he passes through. The walking tests go through RunScenario, whose
 * callback copies what it reads from the body and the movement after each frame into locals of the
 * test; the expectations run once the script is over. Two tests drive the house themselves: one
 * casts rays and plays no script, the other needs the spawn point and expects a warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HouseRun.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "player/PlayerMovement.h"

namespace {

// Runs a script on the real house at 30 frames per second once the day's
// wake-up has handed the player over, calling `watch` with the script's time
// after every frame.
template <class F>
void RunScenario(const std::string& file, float seconds, F&& watch) {
    house_scenario::HouseRun house(1);
    // A failed ASSERT here leaves only RunScenario, not the test that called it, so the test goes
    // on to its expectations with whatever its locals hold by then.
    ASSERT_TRUE(house.WaitForControl(2));
    ASSERT_TRUE(house.Play(file, seconds, [&](double t) {
        watch(t, *house.body, *house.movement);
        return true;
    }));
    // The player's own path is warning-free; the rest of the house speaks for itself elsewhere.
    for (const auto& line : house.engine.log().lines())
        if (line.level != platform::Log::Level::Info) {
            EXPECT_TRUE(line.text.starts_with("Crone_AI: ")) << line.text;
        }
}

}  // namespace

TEST(HouseScenario, TwoSecondsOfWalkingCoverAboutTenUnits) {
    float startZ = 0, endZ = 0;
    RunScenario("player_walk.txt", 3.0f, [&](double t, platform::GameObject& body, auto&) {
        // startZ is overwritten until half a second in, so it keeps the last position before that,
        // while endZ keeps the last of the run. The distance may be 9.3 to 10.7.
        if (t < 0.5) startZ = body.transform().position().z;
        endZ = body.transform().position().z;
    });
    EXPECT_NEAR(endZ - startZ, 10.0f, 0.7f);
}

TEST(HouseScenario, CrouchedUnderTheKitchenTableTheCrouchKeyDoesNothing) {
    bool crouchedAtEnd = false, blockedAtEnd = false, everStood = false;
    float endZ = 0;
    RunScenario("player_crouch_under_table.txt", 4.0f, [&](double t, platform::GameObject& body, player::PlayerMovement& m) {
        // The first second is left for getting down; after it a single standing frame sets
        // everStood for good.
        if (t > 1.0 && !m.isCrouching) everStood = true;
        crouchedAtEnd = m.isCrouching;
        blockedAtEnd = m.CheckHeadObstacle();
        endZ = body.transform().position().z;
    });
    EXPECT_FALSE(everStood);
    EXPECT_TRUE(crouchedAtEnd);
    EXPECT_TRUE(blockedAtEnd);
    // The table top spans z 8.85 to 9.75: the player got in, not just up to its edge.
    EXPECT_GT(endZ, 8.85f + 0.3f);
}

TEST(HouseScenario, WalkingOffTheDropEndsInFallDamageForTheClipsLength) {
    double injuredFrom = -1, injuredUntil = -1;
    float lowestY = 100;
    RunScenario("player_drop.txt", 4.0f, [&](double t, platform::GameObject& body, player::PlayerMovement& m) {
        if (m.isInjured && injuredFrom < 0) injuredFrom = t;
        // Both times are taken once, -1 meaning not yet seen. If the injury outlasts the script,
        // injuredUntil stays -1 and the difference comes out negative, so the check on 0.9 s
        // fails.
        if (!m.isInjured && injuredFrom >= 0 && injuredUntil < 0) injuredUntil = t;
        lowestY = std::min(lowestY, body.transform().position().y);
    });
    EXPECT_NEAR(lowestY, -1.2f, 0.05f);
    ASSERT_GE(injuredFrom, 0);
    EXPECT_NEAR(injuredUntil - injuredFrom, 0.9, 0.05);
}

TEST(HouseScenario, ThePlayerWalksThroughTheCellarSheet) {
    float endX = 0;
    RunScenario("player_cellar_sheet.txt", 2.5f,
                [&](double, platform::GameObject& body, auto&) { endX = body.transform().position().x; });
    EXPECT_GT(endX, 13.5f + 2);
}

TEST(HouseScenario, TheShutFrontDoorKeepsThePlayerInTheHall) {
    float lowestY = 100, endZ = 0;
    RunScenario("player_into_front_door.txt", 2.0f, [&](double, platform::GameObject& body, auto&) {
        lowestY = std::min(lowestY, body.transform().position().y);
        endZ = body.transform().position().z;
    });
    EXPECT_GT(lowestY, -0.05f);
    // The player walks towards falling z, so the two bounds leave him between 0.33 and 0.5.
    EXPECT_GT(endZ, 0.04f + 0.3f - 0.01f) << "stopped by the leaf, the capsule's radius before it";
    EXPECT_LT(endZ, 0.5f) << "and it did walk up to it";
}

TEST(HouseScenario, NoEyeInTheHallSeesOutThroughTheFrontDoor) {
    house_scenario::HouseRun house(1);
    house.engine.RunFrame(house_scenario::kDt);
    for (float height : {0.3f, 1.0f, 1.6f, 2.0f}) {
        platform::RaycastHit hit;
        // The ray starts at z 3 and runs up to 10 units towards negative z, so with nothing in the
        // doorway it could get as far as z -7.
        ASSERT_TRUE(platform::Physics::Raycast({8, height, 3}, {0, 0, -1}, hit, 10)) << height;
        EXPECT_LT(hit.point.z, 0.2f) << height;
        EXPECT_GT(hit.point.z, -0.05f) << "stopped in the doorway at " << height;
    }
}

TEST(HouseScenario, APlayerFallenOutOfTheHouseIsPutBackAtTheSpawnPointWithOneWarning) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl(2));
    const platform::Vector3 spawn = house.body->transform().position();
    float lowest = 100;
    ASSERT_TRUE(house.Play("player_off_the_edge.txt", 5.0f, [&](double) {
        lowest = std::min(lowest, house.body->transform().position().y);
        return true;
    }));
    EXPECT_LT(lowest, -5.0f) << "the player did fall out";
    const platform::Vector3 end = house.body->transform().position();
    EXPECT_NEAR(end.x, spawn.x, 0.05f);
    EXPECT_NEAR(end.y, spawn.y, 0.05f);
    EXPECT_NEAR(end.z, spawn.z, 0.05f);
    int warnings = 0;
    for (const auto& line : house.engine.log().lines())
        warnings += line.text.find("fell below") != std::string::npos;
    // Exactly one: a warning repeated on each frame of the fall would fail here.
    EXPECT_EQ(warnings, 1);
}
