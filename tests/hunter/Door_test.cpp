/*
 * Runs the hunter against a closed door in a full scene and checks the wait from its start to the
 * way she goes on afterwards. DoorHouse builds on HunterSetup: its extra hook adds the wall and
 * door, its tune hook gives the hunter her door ray. The tests then drive HunterWorld frame by
 * frame and read the hunter's public fields, her agent and the door. Targets lie beyond z = 5, so
 * her way leads through the doorway.
 */
#include <gtest/gtest.h>

#include "HunterWorld.h"
#include "items/DoorController.h"
#include "noise/SoundFloor.h"
#include "platform/animation/Animation.h"
#include "platform/physics/BoxCollider.h"

using hunter::AIState;
using platform::Vector3;

namespace {

constexpr int kDoorLayer = 9;

// A wall across the whole floor at z = 5 with one closed door in it; she
// starts at the origin facing it, her door ray at chest height.
HunterSetup DoorHouse(bool enemyMayOpen, HunterSetup setup = {}) {
    setup.extra = [enemyMayOpen](platform::Scene& s) {
        // Each wall is 19.4 wide around x = -10.3 or 10.3, so it reaches from 0.6 to 20 on its
        // side. The gap of 1.2 left in the middle is just the width of the door.
        AddBox(s, "WallWest", {-10.3f, 1.5f, 5}, {19.4f, 3, 0.2f});
        AddBox(s, "WallEast", {10.3f, 1.5f, 5}, {19.4f, 3, 0.2f});
        auto& door = s.CreateObject("Door");
        door.SetLayer(kDoorLayer);
        door.transform().SetPosition({0, 1.05f, 5});
        door.AddComponent<platform::BoxCollider>().SetSize({1.2f, 2.1f, 0.1f});
        door.AddComponent<platform::Animation>();
        auto& controller = door.AddComponent<items::DoorController>();
        controller.openAnimation = platform::AnimationClip("DoorOpen", 0.5f);
        // Opening lifts the door's centre from 1.05 to 4 in half a second. Its lower edge then
        // hangs at 4 - 1.05 = 2.95, well above her ray at 1.2.
        controller.openAnimation->Position("", 0, {0, 1.05f, 5}).Position("", 0.5f, {0, 4, 5});
        controller.CanEnemyInteract = enemyMayOpen;
    };
    // The caller's tune is copied out before the field is replaced, because the new function has
    // to call it. It runs last, so a test can still override the door fields set here.
    auto tune = setup.tune;
    setup.tune = [tune](hunter::Crone_AI& c) {
        auto& ray = platform::GameObject::Create("DoorRay", &c.transform());
        ray.transform().SetLocalPosition({0, 1.2f, 0});
        c.doorRayOrigin = &ray;
        // The layer field is a bit mask, so layer 9 is given as bit 9 and not as the number
        // itself.
        c.doorLayer = 1 << kDoorLayer;
        if (tune) tune(c);
    };
    return setup;
}

items::DoorController& Door(HunterWorld& world) { return *world.Find("Door").GetComponent<items::DoorController>(); }

}  // namespace

TEST(CroneDoors, AClosedDoorHoldsHerOneAndAHalfSecondsDeafAndBlindThenOpensAndSheWalksOn) {
    HunterWorld world(DoorHouse(true, {.patrol = {{0, 0, 12}}}));
    ASSERT_TRUE(world.RunUntil([&] { return world.crone().isOpeningDoor; }, 5));
    const Vector3 waitingAt = world.crone().transform().position();
    EXPECT_EQ(world.crone().targetDoor, &Door(world));
    EXPECT_TRUE(world.agent().isStopped());

    noise::SoundFloor::OnSoundPlayed.Raise({-6, 0, 0});
    EXPECT_EQ(world.state(), AIState::Patrolling) << "a noise during the wait is dropped";
    world.PutPlayer(waitingAt + Vector3(0, 1, 1.2f));  // in front of her, this side of the door
    // 1.4 s stops just short of the 1.5 s wait, so everything checked here still falls inside it.
    world.Seconds(1.4f);
    EXPECT_TRUE(world.crone().isOpeningDoor);
    EXPECT_FALSE(Door(world).IsOpen());
    EXPECT_EQ(world.state(), AIState::Patrolling) << "she sees nothing while she waits";
    EXPECT_LT(Vector3::Distance(world.crone().transform().position(), waitingAt), 0.05f);

    // The player goes back behind her before the wait ends. Left in front of her, they could be
    // seen once she looks again, and she would chase instead of walking on.
    world.PutPlayer({0, 1, -15});
    ASSERT_TRUE(world.RunUntil([&] { return !world.crone().isOpeningDoor; }, 0.2f));
    EXPECT_TRUE(Door(world).IsOpen());
    EXPECT_FALSE(world.agent().isStopped());
    EXPECT_EQ(world.crone().targetDoor, nullptr);
    EXPECT_TRUE(world.RunUntil([&] { return world.crone().transform().position().z > 6; }, 5)) << "walks on";
}

TEST(CroneDoors, ADoorTheEnemyMayNotOpenIsNeverWaitedOnNorOpened) {
    HunterWorld world(DoorHouse(false, {.patrol = {{0, 0, 12}}}));
    // Four seconds are checked frame by frame, so that even a wait of a single frame would be
    // caught.
    for (int i = 0; i < 240; ++i) {
        world.Frames(1);
        ASSERT_FALSE(world.crone().isOpeningDoor);
    }
    EXPECT_FALSE(Door(world).IsOpen());
}

TEST(CroneDoors, AfterAWaitInANoiseChaseTheChaseResumesATenthOfASecondLaterWithANewLock) {
    HunterWorld world(DoorHouse(true));
    world.Seconds(0.6f);
    noise::SoundFloor::OnSoundPlayed.Raise({0, 0, 10});
    ASSERT_TRUE(world.RunUntil([&] { return world.crone().isOpeningDoor; }, 5));
    ASSERT_TRUE(world.RunUntil([&] { return !world.crone().isOpeningDoor; }, 1.6f));
    EXPECT_EQ(world.state(), AIState::ChasingSound);
    EXPECT_TRUE(world.crone().IsInvoking("ResumeChaseAfterDoor"));
    ASSERT_TRUE(world.RunUntil([&] { return !world.crone().IsInvoking("ResumeChaseAfterDoor"); }, 0.2f));
    EXPECT_TRUE(world.crone().isChaseLocked);
    // The lock lasts half a second, so more than 0.45 s left means it was set anew when the chase
    // resumed, not carried over from the noise.
    EXPECT_GT(world.crone().chaseLockTimer, 0.45f);
    ASSERT_TRUE(world.RunUntil([&] { return world.state() == AIState::AlertIdle; }, 5));
    EXPECT_LT(Vector3::Distance(world.crone().transform().position(), {0, 0, 10}), 0.5f);
}

TEST(CroneDoors, TheLoseTimerStandsStillDuringADoorWait) {
    HunterWorld world(DoorHouse(true, {.playerAt = {0, 1, 9}, .tune = [](hunter::Crone_AI& c) {
                                           // With both ranges at zero, the player placed three
                                           // metres away starts a chase and not an attack, which
                                           // would keep her from the door.
                                           c.attackRange = c.stairSlopeAttackRange = 0;
                                       }}));
    world.Seconds(0.6f);
    // The player starts behind the wall, out of sight, and is shown on her side of it just long
    // enough to begin the chase.
    world.PutPlayer({0, 1, 3});
    world.Frames(1);
    ASSERT_EQ(world.state(), AIState::ChasingPlayer);
    world.PutPlayer({0, 1, 9});  // behind the closed door
    ASSERT_TRUE(world.RunUntil([&] { return world.crone().isOpeningDoor; }, 3));
    const float timer = world.crone().losePlayerTimer;
    // 1.3 s is shorter than the wait, so the timer is compared while she is still held.
    world.Seconds(1.3f);
    EXPECT_TRUE(world.crone().isOpeningDoor);
    EXPECT_FLOAT_EQ(world.crone().losePlayerTimer, timer);
    EXPECT_EQ(world.state(), AIState::ChasingPlayer);
}
