/*
 * Checks the rules of a door wait on plain values, without a scene or engine: whether a door holds
 * her, in which frame the wait ends and what follows in each state. The caller keeps the remaining
 * time in a float and passes it in again with each frame's length until the call returns true.
 */
#include <gtest/gtest.h>

#include "hunter/DoorWait.h"

using hunter::AfterDoorWait;
using hunter::AIState;

TEST(CroneDoorWait, OnlyAClosedDoorSheMayOpenHoldsHer) {
    EXPECT_TRUE(hunter::DoorHoldsHer(false, true));
    EXPECT_FALSE(hunter::DoorHoldsHer(true, true));
    EXPECT_FALSE(hunter::DoorHoldsHer(false, false));
    EXPECT_FALSE(hunter::DoorHoldsHer(true, false));
}

TEST(CroneDoorWait, TheWaitEndsInTheFrameItsTimeRunsOut) {
    constexpr float kDt = 1.0f / 60;
    float timer = 1.5f;
    int frames = 0;
    while (!hunter::DoorWaitEnds(timer, kDt)) ASSERT_LT(++frames, 200);
    // The loop counts the frames in which the wait went on, so the frame that ended it is added
    // here.
    ++frames;
    // Ninety frames of a sixtieth leave a float's crumb of the wait: it ends one frame later.
    EXPECT_GE(frames, 90);
    EXPECT_LE(frames, 91);

    float none = 0;
    EXPECT_TRUE(hunter::DoorWaitEnds(none, kDt)) << "a wait of zero ends in its first frame";
    // A quarter is exact in binary, so no rounding blurs whether a timer that reaches just zero
    // counts as finished.
    float oneFrame = 0.25f;
    EXPECT_TRUE(hunter::DoorWaitEnds(oneFrame, 0.25f)) << "a wait exactly one frame long ends in that frame";
}

TEST(CroneDoorWait, WhatSheDoesOnceTheDoorIsOpenDependsOnTheStateSheWaitedIn) {
    struct Case {
        AIState state;
        AfterDoorWait after;
    };
    const Case cases[] = {
        {AIState::Patrolling, AfterDoorWait::NewPatrolPoint},
        {AIState::ChasingPlayer, AfterDoorWait::HeadForPlayer},
        {AIState::ChasingSound, AfterDoorWait::ResumeNoiseChaseSoon},
        {AIState::AlertIdle, AfterDoorWait::StandStill},
        {AIState::Attacking, AfterDoorWait::StandStill},
        {AIState::CrouchAttacking, AfterDoorWait::StandStill},
        {AIState::Injured, AfterDoorWait::StandStill},
    };
    for (const Case& c : cases) EXPECT_EQ(hunter::AfterDoorWaitIn(c.state), c.after) << hunter::AIStateName(c.state);
}
