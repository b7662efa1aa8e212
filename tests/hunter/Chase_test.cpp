#include <gtest/gtest.h>

#include "HunterWorld.h"
#include "noise/SoundFloor.h"

using hunter::AIState;
using platform::Vector3;

namespace {

constexpr const char* kLost = "Crone_AI: 失去玩家目标，切换到警惕待机状态";

// A wall across the floor at z = 6: a player at z = 9 is out of sight.
void Wall(platform::Scene& s) { AddBox(s, "Wall", {0, 1.5f, 6}, {30, 3, 0.2f}); }

// These chases are about sight and time: she holds her ground and never catches.
void StandAndWatch(hunter::Crone_AI& c) {
    c.attackRange = c.stairSlopeAttackRange = 0;
    c.chaseSpeed = 0;
}

}  // namespace

TEST(CroneChase, TheLoseTimerCountsOnlyFramesWithoutASightingThenAlertThenPatrol) {
    // Shown only after the delayed patrol start (which puts her on alert, having no points).
    HunterWorld world({.playerAt = {0, 1, 9}, .extra = Wall, .tune = StandAndWatch});
    world.Seconds(0.6f);
    world.PutPlayer({0, 1, 4});
    world.Frames(1);
    ASSERT_EQ(world.state(), AIState::ChasingPlayer);
    EXPECT_FLOAT_EQ(world.agent().speed, world.crone().chaseSpeed);

    // Hide, come back into view just before she gives up, hide again.
    world.PutPlayer({0, 1, 9});
    world.Seconds(5);
    EXPECT_EQ(world.state(), AIState::ChasingPlayer);
    world.PutPlayer({0, 1, 4});
    world.Frames(1);
    EXPECT_FLOAT_EQ(world.crone().losePlayerTimer, world.crone().loseTargetTime);
    world.PutPlayer({0, 1, 9});
    world.Seconds(5.9f);
    EXPECT_EQ(world.state(), AIState::ChasingPlayer);
    EXPECT_FALSE(world.Logged(kLost));
    ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::AlertIdle; }, 0.2f));
    EXPECT_EQ(world.LogCount(kLost), 1u);
    EXPECT_TRUE(world.crone().canHearSound);
    EXPECT_FLOAT_EQ(world.agent().speed, world.crone().moveSpeed);

    world.Seconds(4.9f);
    EXPECT_EQ(world.state(), AIState::AlertIdle);
    world.Seconds(0.2f);
    EXPECT_EQ(world.state(), AIState::Patrolling);
}

TEST(CroneChase, DisablingAndEnablingDuringAChaseRestartsThePatrolWithHearingOn) {
    HunterWorld world({.playerAt = {0, 1, 9}, .extra = Wall, .tune = StandAndWatch});
    world.Seconds(0.6f);
    world.PutPlayer({0, 1, 4});
    world.Frames(1);
    ASSERT_EQ(world.state(), AIState::ChasingPlayer);
    ASSERT_FALSE(world.crone().canHearSound);

    world.crone().SetEnabled(false);
    EXPECT_FALSE(noise::SoundFloor::OnSoundPlayed.IsSubscribed(&world.crone()));
    world.PutPlayer({0, 1, 9});
    world.Frames(3);
    world.crone().SetEnabled(true);
    EXPECT_EQ(world.state(), AIState::Patrolling);
    EXPECT_TRUE(world.crone().canHearSound);
    noise::SoundFloor::OnSoundPlayed.Raise({3, 0, -3});
    EXPECT_EQ(world.state(), AIState::ChasingSound);
}
