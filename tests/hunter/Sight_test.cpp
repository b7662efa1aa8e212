#include <gtest/gtest.h>

#include <cmath>

#include "HunterWorld.h"
#include "noise/SoundFloor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

using hunter::AIState;
using platform::Vector3;

namespace {

constexpr const char* kFound = "Crone_AI: 发现玩家！开始追逐！";

Vector3 AtAngle(float distance, float yawDegrees, float height = 1) {
    const float r = yawDegrees * 3.14159265358979f / 180;
    return {distance * std::sin(r), height, distance * std::cos(r)};
}

struct SightCase {
    const char* what;
    Vector3 player;  // capsule centre; her eyes are at (0, 1, 0) looking along +Z
    bool seen;
};

}  // namespace

TEST(CroneSight, RangeAndConeEdgesAndTheFullThreeDimensionalAngle) {
    const SightCase cases[] = {
        {"exactly 20 ahead", {0, 1, 20}, true},
        {"just past 20", {0, 1, 20.05f}, false},
        {"exactly 75 degrees off", AtAngle(10, 75), true},
        {"76 degrees off", AtAngle(10, 76), false},
        {"behind her", {0, 1, -5}, false},
        {"far above, straight ahead in plan", {0, 16, 4}, false},
        {"45 degrees above", {0, 11, 10}, true},
    };
    for (const SightCase& c : cases) {
        HunterWorld world({.playerAt = c.player});
        world.Frames(2);
        // A player high in the air is off the walkable mesh, so a chase that
        // starts there ends at once: the log line is what tells a sighting.
        EXPECT_EQ(world.Logged(kFound), c.seen) << c.what;
    }
}

TEST(CroneSight, TheRayCountsNothingHitAndThePlayersOwnChildrenAsASighting) {
    // No collider anywhere on the player: the ray meets nothing within range.
    {
        HunterWorld world({.playerAt = {0, 1, 8}, .playerCollider = false});
        world.Frames(2);
        EXPECT_EQ(world.state(), AIState::ChasingPlayer);
    }
    // A held item in front of the player catches the ray: still the player.
    {
        HunterWorld world({.playerAt = {0, 1, 8}, .playerCollider = false, .extra = [](platform::Scene& s) {
                               auto& item = s.CreateObject("HeldItem", &s.Find("Player")->transform());
                               item.transform().SetLocalPosition({0, 0, -0.5f});
                               item.AddComponent<platform::BoxCollider>().SetSize({0.6f, 0.6f, 0.2f});
                           }});
        world.Frames(2);
        EXPECT_EQ(world.state(), AIState::ChasingPlayer);
    }
    // A wall between them blocks the view.
    {
        HunterWorld world({.playerAt = {0, 1, 8}, .extra = [](platform::Scene& s) {
                               AddBox(s, "Wall", {0, 1.5f, 4}, {4, 3, 0.2f});
                           }});
        world.Frames(2);
        EXPECT_EQ(world.state(), AIState::Patrolling);
        EXPECT_FALSE(world.Logged(kFound));
    }
}

TEST(CroneSight, WithoutAPlayerSheWarnsOnceAndStillHearsAndPatrols) {
    HunterWorld world({.patrol = {{6, 0, 0}, {-6, 0, 0}}, .withPlayer = false});
    world.Frames(2);
    EXPECT_EQ(world.LogCount("Crone_AI: Player not found! Player detection disabled."), 1u);
    EXPECT_EQ(world.crone().playerTransform, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return world.crone().isWaiting; }, 8)) << "reaches a patrol point";

    noise::SoundFloor::OnSoundPlayed.Raise({0, 0, 8});
    EXPECT_EQ(world.state(), AIState::ChasingSound);
    ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::AlertIdle; }, 8));
    EXPECT_LT(Vector3::Distance(world.crone().transform().position(), {0, 0, 8}), 0.6f);
}
