/*
 * Follows the hunter's rounds between patrol points: which point she heads for, how long she
 * stands there and what an interruption or an empty list does to the round. Destinations and Waits
 * both run the world for a given time and turn what they sample in each frame into a list or a
 * count. The tests compare that with the layout of the points, and bracket durations by checking
 * shortly before and after the expected moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HunterWorld.h"
#include "noise/SoundFloor.h"

using hunter::AIState;
using platform::Vector3;

namespace {

// The points she heads for, one entry per new destination, over `seconds`.
std::vector<Vector3> Destinations(HunterWorld& world, float seconds) {
    std::vector<Vector3> out;
    for (int i = 0; i < static_cast<int>(seconds / HunterWorld::kDt); ++i) {
        const Vector3 d = world.agent().destination();
        // Only a jump of more than half a metre counts as a new destination, so small shifts of
        // the same goal add no entry, and neither does choosing the same point twice in a row.
        if (out.empty() || Vector3::Distance(out.back(), d) > 0.5f) out.push_back(d);
        world.Frames(1);
    }
    return out;
}

int Waits(HunterWorld& world, float seconds) {
    int waits = 0;
    bool was = world.crone().isWaiting;
    for (int i = 0; i < static_cast<int>(seconds / HunterWorld::kDt); ++i) {
        world.Frames(1);
        // Only the change from walking to waiting is counted. A wait already under way at the
        // start is left out, because `was` begins with the current flag.
        waits += world.crone().isWaiting && !was;
        was = world.crone().isWaiting;
    }
    return waits;
}

}  // namespace

TEST(CronePatrol, WalksToAPointAndWaitsThreeSecondsThere) {
    HunterWorld world({.patrol = {{6, 0, 0}, {-6, 0, 0}}});
    ASSERT_TRUE(world.RunUntil([&] { return world.crone().isWaiting; }, 8));
    const Vector3 at = world.crone().transform().position();
    // The test does not fix which point comes first, so either one will do.
    EXPECT_TRUE(Vector3::Distance(at, {6, 0, 0}) < 0.5f || Vector3::Distance(at, {-6, 0, 0}) < 0.5f);
    // 2.9 s and then 0.2 s more bracket the three seconds of the wait.
    world.Seconds(2.9f);
    EXPECT_TRUE(world.crone().isWaiting);
    EXPECT_LT(Vector3::Distance(world.crone().transform().position(), at), 0.01f);
    world.Seconds(0.2f);
    EXPECT_FALSE(world.crone().isWaiting);
    EXPECT_EQ(world.state(), AIState::Patrolling);
}

TEST(CronePatrol, OnePointIsReturnedToWhateverAllowSamePointSays) {
    for (bool allowSame : {false, true}) {
        HunterWorld world({.patrol = {{4, 0, 4}}, .tune = [&](hunter::Crone_AI& c) { c.allowSamePoint = allowSame; }});
        // The point is about 5.7 m away, and each later wait follows on the spot, so twelve
        // seconds leave room for the walk and three waits of three seconds.
        EXPECT_GE(Waits(world, 12), 3) << allowSame;
        // With a single point no index is remembered, and the field keeps -1 in both settings.
        EXPECT_EQ(world.crone().lastPatrolIndex, -1);
        EXPECT_LT(Vector3::Distance(world.crone().transform().position(), {4, 0, 4}), 0.5f);
    }
}

TEST(CronePatrol, TwoPointsAlternateWhenTheSamePointIsNotAllowed) {
    HunterWorld world({.patrol = {{5, 0, 0}, {-5, 0, 0}}});
    world.Frames(2);
    const std::vector<Vector3> seen = Destinations(world, 30);
    ASSERT_GE(seen.size(), 4u);
    // The points are ten metres apart, so a gap above nine means a switch from one to the other. A
    // stray entry at the origin would be only five away and fail.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(Vector3::Distance(seen[i], seen[i - 1]), 9.0f) << i;
}

TEST(CronePatrol, AWaitInterruptedByANoiseEndsInTheFirstPatrolFrameAfterTheAlert) {
    HunterWorld world({.patrol = {{5, 0, 0}, {-5, 0, 0}}});
    ASSERT_TRUE(world.RunUntil([&] { return world.crone().isWaiting; }, 8));
    noise::SoundFloor::OnSoundPlayed.Raise({0, 0, 5});
    ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::AlertIdle; }, 6));
    EXPECT_TRUE(world.crone().isWaiting) << "the wait flag survives leaving the patrol";
    ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::Patrolling; }, 6));
    world.Frames(2);
    EXPECT_FALSE(world.crone().isWaiting);
    EXPECT_TRUE(world.agent().hasPath() || world.agent().pathPending());
}

TEST(CronePatrol, WithoutPatrolPointsSheWarnsAfterHalfASecondWaitsOnAlertThenStands) {
    HunterWorld world;
    const char* warning = "Crone_AI: No patrol points assigned, patrol function disabled!";
    world.Seconds(0.45f);
    EXPECT_FALSE(world.Logged(warning));
    world.Seconds(0.1f);
    EXPECT_EQ(world.LogCount(warning), 1u);
    EXPECT_EQ(world.state(), AIState::AlertIdle);
    // The alert began about 0.5 s in and lasts five seconds. This step ends at 5.45 s, just before
    // it is over, and the next at 5.65 s, just after.
    world.Seconds(4.9f);
    EXPECT_EQ(world.state(), AIState::AlertIdle);
    world.Seconds(0.2f);
    EXPECT_EQ(world.state(), AIState::Patrolling);
    const Vector3 at = world.crone().transform().position();
    world.Seconds(3);
    EXPECT_EQ(world.state(), AIState::Patrolling);
    EXPECT_LT(Vector3::Distance(world.crone().transform().position(), at), 0.01f);
    EXPECT_EQ(world.LogCount(warning), 1u);
    noise::SoundFloor::OnSoundPlayed.Raise({4, 0, 0});
    // Standing without a round does not make her deaf: a noise still starts a chase at once.
    EXPECT_EQ(world.state(), AIState::ChasingSound);
}
