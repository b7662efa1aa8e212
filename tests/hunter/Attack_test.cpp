#include <gtest/gtest.h>

#include <optional>

#include "HunterWorld.h"
#include "noise/SoundFloor.h"
#include "platform/core/Quaternion.h"
#include "player/PlayerDeath.h"

using hunter::AIState;
using platform::Vector3;

namespace {

// PlayerDeath without a day cycle writes this line instead of ending the day:
// it tells when the hunter called Die().
constexpr const char* kDied = "【玩家死亡】未赋值 DayManager，无法进入下一天！";

void WithDeath(platform::Scene& s) { s.Find("Player")->AddComponent<player::PlayerDeath>(); }

// She faces +X and never moves, so the player's offset from her is exact.
void FaceEastAndStand(hunter::Crone_AI& c) {
    c.transform().SetEulerAngles({0, 90, 0});
    c.chaseSpeed = 0;
}

// A 20 degree ramp rising towards +Z, wide enough that across it (along X)
// the surface is level with her feet.
void Ramp(platform::Scene& s) {
    WithDeath(s);
    auto& ramp = AddBox(s, "Ramp", {0, 1.37f, 0}, {10, 0.2f, 8});
    ramp.transform().SetEulerAngles({-20, 0, 0});
}

// Puts her on alert (no patrol points), then the player at `offset` from her
// feet: the first sighting starts the chase, the next may start an attack.
bool AttackedAt(HunterWorld& world, Vector3 offset) {
    world.Seconds(0.6f);
    world.PutPlayer(world.crone().transform().position() + offset);
    world.Frames(3);
    return world.state() == AIState::Attacking;
}

}  // namespace

TEST(CroneAttack, TheNormalAttackRangeIsMeasuredFlatOnLevelGroundAndByTheStairMeasureOnARamp) {
    struct Case {
        bool ramp;
        Vector3 offset;
        bool attacked;
    };
    const Case cases[] = {
        {false, {3.5f, 0, 0}, true},
        {false, {3.6f, 0, 0}, false},
        // sqrt(4 + 0.5 * 1) = 2.12 on the stair measure
        {true, {2.0f, 1.0f, 0}, true},
        // sqrt(2.3^2 + 0.5 * 1.2^2) = 2.45, though 2.59 in a straight line
        {true, {2.3f, 1.2f, 0}, true},
        // up to 0.5 higher only the horizontal distance counts: 2.45, though 2.5005 in a straight line
        {true, {2.45f, 0.5f, 0}, true},
        {true, {2.6f, 0.0f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ramp ? "ramp" : "flat") << " offset " << c.offset.x << ", " << c.offset.y);
        HunterWorld world({.extra = c.ramp ? Ramp : WithDeath, .tune = FaceEastAndStand});
        const bool attacked = AttackedAt(world, c.offset);
        EXPECT_EQ(world.crone().isOnStairOrSlope, c.ramp);
        EXPECT_FLOAT_EQ(world.crone().currentAttackRange, c.ramp ? 2.5f : 3.5f);
        EXPECT_EQ(attacked, c.attacked);
    }
}

TEST(CroneAttack, TheKillComesSixTenthsOfASecondAfterTheStartEvenWhenThePlayerHasMovedAway) {
    HunterWorld world({.extra = WithDeath, .tune = FaceEastAndStand});
    ASSERT_TRUE(AttackedAt(world, {3, 0, 0}));
    world.PutPlayer({-15, 1, -15});
    const int frames = static_cast<int>(0.6f / HunterWorld::kDt);
    world.Frames(frames - 2);
    EXPECT_FALSE(world.Logged(kDied));
    world.Frames(3);
    EXPECT_EQ(world.LogCount(kDied), 1u);
    EXPECT_EQ(world.state(), AIState::Attacking);
}

TEST(CroneAttack, WhenBothAttacksApplyTheCrouchAttackWins) {
    HunterWorld world({.extra = WithDeath, .tune = FaceEastAndStand});
    world.Seconds(0.6f);
    world.PutPlayer(world.crone().transform().position() + Vector3{3, 0, 0});
    world.Frames(1);
    ASSERT_EQ(world.state(), AIState::ChasingPlayer);
    // As if the last head check had found the player's head under a table.
    world.crone().cachedPlayerHeadBlocked = true;
    world.crone().headBlockedCheckTimer = 0;
    world.Frames(1);
    EXPECT_EQ(world.state(), AIState::CrouchAttacking);
    EXPECT_TRUE(world.Logged("Crone_AI: 开始趴下攻击玩家！（无视朝向和墙壁）"));
    EXPECT_FALSE(world.Logged("Crone_AI: 开始普通攻击玩家！"));
}

TEST(CroneAttack, TwoAlertsEndingSixSecondsApartLayOneTrapTenSecondsAfterTheSecond) {
    static const platform::Prefab trap{"Trap", [](platform::GameObject& o) { o.SetTag("beartrap"); }};
    HunterWorld world({.withPlayer = false,
                       .extra = [](platform::Scene& s) { s.CreateObject("TrapPoint").transform().SetPosition({4, 0, 4}); },
                       .tune = [](hunter::Crone_AI& c) {
                           c.trapTemplate = &trap;
                           c.trapSpawnPoints.push_back(&c.gameObject().scene().Find("TrapPoint")->transform());
                       }});
    auto traps = [&] { return world.engine().scene().FindAllWithTag("beartrap").size(); };
    // The first alert (no patrol points) ends at 5.5 s.
    ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::Patrolling && world.crone().trapSpawnSequence; }, 6));
    const double firstEnd = world.engine().time().gameTime();
    world.Seconds(1);
    // A noise off the walkable mesh sends her straight back to alert.
    noise::SoundFloor::OnSoundPlayed.Raise({60, 0, 60});
    ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::AlertIdle; }, 1));
    ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::Patrolling; }, 6));
    const double secondEnd = world.engine().time().gameTime();
    EXPECT_NEAR(secondEnd - firstEnd, 6.0, 0.1);
    world.Seconds(9.9f);
    EXPECT_EQ(traps(), 0u);
    world.Seconds(0.2f);
    EXPECT_EQ(traps(), 1u);
    world.Seconds(10);
    EXPECT_EQ(traps(), 1u);
}
