#include <gtest/gtest.h>

#include "NavWorld.h"
#include "platform/navigation/internal/DetourHeap.h"

using platform::NavMeshAgent;
using platform::NavMeshObstacle;
using platform::NavMeshPathStatus;
using platform::Vector3;

namespace {

// A door leaf standing in the near doorway, with an obstacle from the door.
NavMeshObstacle& AddDoor(platform::Scene& s) {
    auto& leaf = s.CreateObject("Door");
    leaf.transform().SetPosition(house::kNearDoorCenter);
    auto& obstacle = leaf.AddComponent<NavMeshObstacle>();
    obstacle.size = house::kNearDoorSize;
    return obstacle;
}

TEST(NavMeshObstacle, CarvingSendsTheAgentThroughTheFarDoorwayAndSwitchingItOffRestoresTheShortPath) {
    NavWorld world;
    NavMeshObstacle& door = AddDoor(platform::Scene::Current());
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    agent.SetDestination(house::kRoomB);
    world.Frames(1);
    // Not carving, the leaf leaves the mesh alone.
    ASSERT_LT(agent.remainingDistance(), 6.6f);

    door.carving = true;
    int frames = 0;
    ASSERT_TRUE(world.RunUntil([&] { return ++frames && agent.remainingDistance() > 10.0f; }, 3.0f / 60));
    EXPECT_LE(frames, 3);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);

    // Walk round by the far doorway for a while, then open the short way again.
    float farthest = 0;
    world.RunUntil([&] { farthest = std::max(farthest, agent.transform().position().z); return farthest > 4.0f; }, 5);
    ASSERT_GT(farthest, 4.0f);
    const float detour = agent.remainingDistance();
    door.carving = false;
    frames = 0;
    ASSERT_TRUE(world.RunUntil([&] { return ++frames && agent.remainingDistance() < detour - 1.0f; }, 3.0f / 60));
    EXPECT_LE(frames, 3);
    EXPECT_TRUE(world.RunUntil([&] { return agent.hasPath() && agent.remainingDistance() <= 0 && !agent.pathPending(); }, 10));
}

TEST(NavMeshObstacle, CutFollowsTheLeafAndLeavesWithItsObject) {
    NavWorld world;
    NavMeshObstacle& door = AddDoor(platform::Scene::Current());
    door.carving = true;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    agent.SetDestination(house::kRoomB);
    world.Frames(1);
    ASSERT_GT(agent.remainingDistance(), 10.0f);

    // The leaf swung open into room B, along the wall: the doorway is free.
    door.transform().SetPositionAndRotation(Vector3(6.5f, 1.0f, 1.9f), platform::Quaternion::Euler(0, 90, 0));
    world.Frames(2);
    EXPECT_LT(agent.remainingDistance(), 7.0f);

    // Back in the doorway, then the door object switched off.
    door.transform().SetPositionAndRotation(house::kNearDoorCenter, platform::Quaternion::identity());
    world.Frames(2);
    EXPECT_GT(agent.remainingDistance(), 10.0f);
    door.gameObject().SetActive(false);
    world.Frames(2);
    EXPECT_LT(agent.remainingDistance(), 7.0f);
}

TEST(NavMeshObstacle, ADoorOpenedAndClosedAgainRebuildsItsTilesInTheBlocksOfTheFirstTime) {
    NavWorld world;
    NavMeshObstacle& door = AddDoor(platform::Scene::Current());
    door.carving = true;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    agent.SetDestination(house::kRoomB);
    auto openAndClose = [&] {
        door.transform().SetPositionAndRotation(Vector3(6.5f, 1.0f, 1.9f), platform::Quaternion::Euler(0, 90, 0));
        world.Frames(2);
        EXPECT_LT(agent.remainingDistance(), 7.0f);
        door.transform().SetPositionAndRotation(house::kNearDoorCenter, platform::Quaternion::identity());
        world.Frames(2);
        EXPECT_GT(agent.remainingDistance(), 10.0f);
    };
    openAndClose();
    const std::size_t made = platform::DetourHeap().blocksMade();
    openAndClose();
    EXPECT_EQ(platform::DetourHeap().blocksMade(), made);
}

TEST(NavMeshObstacle, CutStaysOnItsOwnStorey) {
    // A carving box on the upper floor right above the hall leaves the hall walkable.
    NavWorld world([](platform::Scene& s) {
        auto& crate = s.CreateObject("Crate");
        crate.transform().SetPosition(house::kUpper + Vector3(0, 1.0f, 0));
        auto& obstacle = crate.AddComponent<NavMeshObstacle>();
        obstacle.size = Vector3(1.5f, 2.0f, 1.5f);
        obstacle.carving = true;
    });
    world.Frames(1);
    Vector3 hit;
    EXPECT_TRUE(world.nav().SamplePosition(house::kHallUnderUpper, hit, 0.2f));
    EXPECT_FALSE(world.nav().SamplePosition(house::kUpper, hit, 0.2f));
}

}  // namespace

TEST(NavMeshObstacle, ATileRebuiltUnderAWalkingAgentKeepsItsPathValid) {
    NavWorld world;
    // A box beside the agent's start, away from its route: carving it rebuilds
    // the agent's own tile and so the polygons its corridor begins on.
    auto& crate = platform::Scene::Current().CreateObject("Crate");
    crate.transform().SetPosition(house::kRoomA + Vector3(0, 0, -1.2f));
    auto& obstacle = crate.AddComponent<NavMeshObstacle>();
    obstacle.size = {0.4f, 1.0f, 0.4f};
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    agent.SetDestination(house::kRoomB);
    world.Frames(3);
    ASSERT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    obstacle.carving = true;
    world.Frames(3);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_TRUE(world.RunUntil([&] { return agent.hasPath() && agent.remainingDistance() <= 0 && !agent.pathPending(); }, 10));
}
