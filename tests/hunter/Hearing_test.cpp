/*
 * Raises noise events at chosen points and checks how the hunter answers them in each state. An
 * event reaches her inside the Raise call, so state, target and lock can be read right after it
 * without running a frame. Frames are then run to see the chase end in AlertIdle, either at the
 * source or, when the path is only partial, close to where she stood.
 */
#include <gtest/gtest.h>

#include "HunterWorld.h"
#include "noise/ObjectSoundController.h"
#include "noise/SoundBell.h"
#include "noise/SoundFloor.h"

using hunter::AIState;
using platform::Vector3;

namespace {

bool Near(Vector3 a, Vector3 b, float within) { return Vector3::Distance(a, b) <= within; }

}  // namespace

TEST(CroneHearing, EachOfTheThreeNoiseEventsStartsANoiseChaseAtChaseSpeed) {
    using Raise = void (*)(Vector3);
    // Lambdas without captures convert to plain function pointers, which lets the three unrelated
    // events share one table and one test body.
    const Raise raises[] = {
        [](Vector3 p) { noise::SoundFloor::OnSoundPlayed.Raise(p); },
        [](Vector3 p) { noise::SoundBell::OnBellSound.Raise(p); },
        [](Vector3 p) { noise::ObjectSoundController::OnObjectFallenSound.Raise(p); },
    };
    for (Raise raise : raises) {
        // A new world for each event keeps the state, lock and position left by the previous chase
        // out of the next one.
        HunterWorld world;
        world.Seconds(0.6f);  // past the patrol start, which puts a hunter without points on alert
        raise({5, 0, 5});
        EXPECT_EQ(world.state(), AIState::ChasingSound);
        EXPECT_EQ(world.crone().soundSourcePosition, Vector3(5, 0, 5));
        EXPECT_FLOAT_EQ(world.agent().speed, world.crone().chaseSpeed);
        EXPECT_TRUE(world.crone().isChaseLocked);
        ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::AlertIdle; }, 6));
        EXPECT_TRUE(Near(world.crone().transform().position(), {5, 0, 5}, 0.5f));
    }
}

TEST(CroneHearing, ANoiseWhileChasingAnotherNoiseOrThePlayerIsDropped) {
    {
        HunterWorld world;
        world.Seconds(0.6f);
        noise::SoundFloor::OnSoundPlayed.Raise({8, 0, 0});
        world.Frames(10);
        // The second noise lies on the opposite side, so the place where she ends up also tells
        // which of the two she followed.
        noise::SoundFloor::OnSoundPlayed.Raise({-8, 0, 0});
        EXPECT_EQ(world.crone().soundSourcePosition, Vector3(8, 0, 0));
        ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::AlertIdle; }, 6));
        EXPECT_TRUE(Near(world.crone().transform().position(), {8, 0, 0}, 0.5f)) << "keeps her first target";
    }
    {
        // Ten metres straight ahead is well inside her sight, so two frames are enough to start
        // the chase.
        HunterWorld world({.playerAt = {0, 1, 10}});
        world.Frames(2);
        ASSERT_EQ(world.state(), AIState::ChasingPlayer);
        EXPECT_FALSE(world.crone().canHearSound);
        noise::SoundBell::OnBellSound.Raise({-8, 0, -8});
        EXPECT_EQ(world.state(), AIState::ChasingPlayer);
        // The position still has its zero default, which shows that the noise was not even stored
        // for later.
        EXPECT_EQ(world.crone().soundSourcePosition, Vector3());
    }
}

TEST(CroneHearing, ANoiseInAlertIdleRestartsTheChaseAndItsHalfSecondLock) {
    HunterWorld world;
    world.Seconds(0.6f);
    noise::SoundFloor::OnSoundPlayed.Raise({3, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::AlertIdle; }, 5));
    // One second on alert outlasts the old lock, so the lock found after the next noise must be a
    // new one.
    world.Seconds(1);
    ASSERT_EQ(world.state(), AIState::AlertIdle);
    EXPECT_FALSE(world.crone().isChaseLocked);

    noise::ObjectSoundController::OnObjectFallenSound.Raise({-4, 0, 2});
    EXPECT_EQ(world.state(), AIState::ChasingSound);
    EXPECT_TRUE(world.crone().isChaseLocked);
    // No frame has run since the noise, so the timer still holds its full starting value.
    EXPECT_FLOAT_EQ(world.crone().chaseLockTimer, hunter::Crone_AI::CHASE_LOCK_DURATION);
    // The lock runs out after 0.5 s, while she is still on her way.
    world.Seconds(0.45f);
    EXPECT_TRUE(world.crone().isChaseLocked);
    // The two steps add up to 0.55 s and so bracket the half second. From near (3, 0, 0) the noise
    // is about 7.3 m away, which she cannot cover in that time at chase speed.
    world.Seconds(0.1f);
    EXPECT_FALSE(world.crone().isChaseLocked);
    EXPECT_EQ(world.state(), AIState::ChasingSound);
}

TEST(CroneHearing, APartialPathToANoiseSendsHerToAlertInTheFirstFrameAfterItIsComputed) {
    // A raised platform nobody can climb: its top is walkable but cut off.
    HunterWorld world({.extra = [](platform::Scene& s) { AddBox(s, "Island", {12, 1.5f, 12}, {4, 3, 4}); }});
    world.Frames(2);
    const Vector3 start = world.crone().transform().position();
    // The island is three high and stands on the floor, so this point lies in the middle of its
    // top.
    noise::SoundFloor::OnSoundPlayed.Raise({12, 3, 12});
    ASSERT_EQ(world.state(), AIState::ChasingSound);
    int frames = 0;
    // The cap of ten frames ends the loop if she never leaves the chase; the state check below
    // then reports it.
    while (world.state() == AIState::ChasingSound && frames < 10) {
        world.Frames(1);
        ++frames;
    }
    EXPECT_EQ(world.state(), AIState::AlertIdle);
    EXPECT_LE(frames, 2) << "the path is computed in the frame after the request";
    EXPECT_TRUE(world.Logged("Crone_AI: Cannot reach sound source, enter alert."));
    EXPECT_TRUE(Near(world.crone().transform().position(), start, 0.2f)) << "the partial path is not walked";
}
