/*
 * Walks agents through the box house and checks their path status, their motion and their hold on
 * the mesh. A typical test builds a NavWorld, adds an agent, runs a frame, sets a destination and
 * runs another frame, because an accepted path is worked out in the navigation step and not in the
 * call. RunUntil then waits for Arrived within a limit. Start points, goals and expected distances
 * come from the house's constants.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NavWorld.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"

using platform::NavMeshAgent;
using platform::NavMeshPathStatus;
using platform::Vector3;

namespace {

// Distance on the floor plan. Height is left out because the mesh need not lie exactly on the
// floor; the tests allow 0.15 for that separately.
float Flat(Vector3 a, Vector3 b) { return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)); }

// Distance alone is not enough: remainingDistance is 0 without a path, so it would pass before the
// walk has begun. The speed is compared squared, so 1e-6 stands for a thousandth of a metre a
// second.
bool Arrived(NavMeshAgent& a) {
    return !a.pathPending() && a.hasPath() && a.remainingDistance() <= a.stoppingDistance &&
           a.velocity().sqrMagnitude() < 1e-6f;
}

TEST(NavMeshAgent, WalksToTheNextRoomThroughTheNearDoorwayAndFacesItsMotion) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(house::kRoomB));
    world.Frames(1);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    // The straight line from (3, 1.4) to (9, 1.4) is 6 m long and runs through the near doorway at
    // z 1.0..1.8. A way round by the far doorway would be about 11 m, so the upper limit rules it
    // out.
    EXPECT_GT(agent.remainingDistance(), 5.9f);
    EXPECT_LT(agent.remainingDistance(), 6.6f);

    world.Frames(60);  // 90 degrees at 120 per second, and some
    EXPECT_GT(agent.velocity().magnitude(), 1.0f);
    EXPECT_LE(agent.velocity().magnitude(), agent.speed + 0.01f);
    // A dot product above 0.9 means the agent faces within about 26 degrees of +x, its direction
    // of travel.
    EXPECT_GT(Vector3::Dot(agent.transform().forward(), Vector3::right()), 0.9f);

    ASSERT_TRUE(world.RunUntil([&] { return Arrived(agent); }, 8));
    EXPECT_LT(Flat(agent.transform().position(), house::kRoomB), 0.06f);
    EXPECT_NEAR(agent.transform().position().y, 0, 0.15f);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    // Standing at the end, the agent stays there.
    const Vector3 end = agent.transform().position();
    world.Frames(30);
    EXPECT_LT(Vector3::Distance(agent.transform().position(), end), 1e-3f);
}

// Sets the destination in its own Update at a chosen frame and records what
// the agent reports in each Update, as game code sees it.
class PendingProbe : public platform::Behaviour {
public:
    NavMeshAgent* agent = nullptr;
    std::uint64_t setAt = 0;
    std::vector<bool> pending;  // one per frame from setAt on

protected:
    void Update() override {
        const std::uint64_t frame = platform::Time::frameCount();
        // Asked before the state is read below, so the first entry is what game code sees right
        // after its own request.
        if (frame == setAt) agent->SetDestination(house::kRoomB);
        if (frame >= setAt) pending.push_back(agent->pathPending());
    }
};

TEST(NavMeshAgent, PathIsPendingUntilTheNavigationStepOfTheFrameAfterTheRequest) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    auto& probe = agent.gameObject().AddComponent<PendingProbe>();
    probe.agent = &agent;
    // Six frames are run and the request falls in the third, which leaves four entries to compare.
    probe.setAt = platform::Time::frameCount() + 3;
    world.Frames(6);
    // The step in the frame of the request leaves it pending, and the next frame's step comes
    // after that frame's Update, so two entries are true. The other tests ask between frames,
    // which is why a single frame is enough for them.
    EXPECT_EQ(probe.pending, (std::vector<bool>{true, true, false, false}));
}

TEST(NavMeshAgent, UnreachableIslandGivesAPartialPathToTheNearestReachablePoint) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    ASSERT_TRUE(agent.SetDestination(house::kIsland));
    world.Frames(1);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_TRUE(agent.hasPath());
    // Arrived holds on a partial path too, because remainingDistance runs to the end of the path
    // and not to the island.
    ASSERT_TRUE(world.RunUntil([&] { return Arrived(agent); }, 12));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    // Room B's edge at x = 12 and the hall's at z = 4 both lie 3 m from the island's centre at
    // (15, 7). The other 0.6 m allows for the path ending short of the edge.
    EXPECT_LT(Flat(agent.transform().position(), house::kIsland), 3.6f);
}

TEST(NavMeshAgent, OffTheMeshNothingCanBeReachedUntilWarpedOntoIt) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), Vector3(30, 0, 30), "Lost");
    world.Frames(1);
    EXPECT_TRUE(world.engine().log().Contains("Lost: navigation agent is not close enough to the navigation mesh"));
    EXPECT_FALSE(agent.isOnNavMesh());
    // The refusal is complete when the call returns: the status is invalid and nothing is pending,
    // so a caller that waits on pathPending does not wait for an answer that never comes.
    EXPECT_FALSE(agent.SetDestination(house::kRoomB));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_FALSE(agent.hasPath());
    // A failed warp leaves the agent off the mesh, with no half-made hold on it.
    EXPECT_FALSE(agent.Warp(Vector3(30, 0, 29)));
    EXPECT_FALSE(agent.isOnNavMesh());

    // Warping snaps onto the floor below and drops nothing but the old state.
    ASSERT_TRUE(agent.Warp(house::kRoomA + Vector3(0, 0.8f, 0)));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 0, 0.15f);
    EXPECT_TRUE(agent.SetDestination(house::kRoomB));
    world.Frames(1);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);

    // A destination with no walkable point near is invalid, and stops the agent.
    world.Frames(20);
    EXPECT_FALSE(agent.SetDestination(Vector3(30, 0, 30)));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathInvalid);
    // The agent was on its way to room B. The refused request drops that path within the call, and
    // the velocity is looked at a frame later.
    EXPECT_FALSE(agent.hasPath());
    world.Frames(1);
    EXPECT_EQ(agent.velocity(), Vector3::zero());
}

TEST(NavMeshAgent, StopsInsideTheStoppingDistanceWithOrWithoutBraking) {
    struct Case {
        float stoppingDistance;
        bool autoBraking;
    };
    // With a distance of 1.0 the agent must end between 0.9 and 1.01 m from the goal, braking or
    // not. Each case walks in a new world, so it starts from the same place.
    for (const Case c : {Case{0, true}, Case{1.0f, true}, Case{1.0f, false}, Case{0.1f, false}}) {
        SCOPED_TRACE(testing::Message() << "stopping " << c.stoppingDistance << " braking " << c.autoBraking);
        NavWorld world;
        NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
        agent.stoppingDistance = c.stoppingDistance;
        agent.autoBraking = c.autoBraking;
        world.Frames(1);
        agent.SetDestination(house::kRoomB);
        ASSERT_TRUE(world.RunUntil([&] { return Arrived(agent); }, 8));
        // Measured from the positions and not taken from remainingDistance, so the agent's own
        // figure, which Arrived relies on, is checked against the real gap.
        const float left = Flat(agent.transform().position(), house::kRoomB);
        EXPECT_LE(left, c.stoppingDistance + 0.01f);
        // It stops at the edge of the distance, not short of it by much.
        EXPECT_GE(left, c.stoppingDistance - 0.1f);
    }
}

TEST(NavMeshAgent, WithoutBrakingItKeepsItsSpeedCloseToTheEnd) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    agent.autoBraking = false;
    world.Frames(1);
    agent.SetDestination(house::kRoomB);
    // hasPath is asked first because the remaining distance is 0 without a path, and the wait
    // would then end before the walk begins.
    ASSERT_TRUE(world.RunUntil([&] { return agent.hasPath() && agent.remainingDistance() < 0.4f; }, 8));
    EXPECT_GT(agent.velocity().magnitude(), agent.speed * 0.8f);
}

TEST(NavMeshAgent, StoppedFlagFreezesMotionAndKeepsThePath) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    agent.SetDestination(house::kRoomB);
    world.Frames(40);
    agent.SetIsStopped(true);
    // One frame for the flag to take hold, so that the place and distance noted next are those of
    // a standing agent.
    world.Frames(1);
    const Vector3 held = agent.transform().position();
    const float remaining = agent.remainingDistance();
    world.Frames(30);
    EXPECT_LT(Vector3::Distance(agent.transform().position(), held), 1e-3f);
    EXPECT_EQ(agent.velocity(), Vector3::zero());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), remaining, 1e-3f);

    // No new destination is set: clearing the flag must be enough to walk the rest of the kept
    // path.
    agent.SetIsStopped(false);
    EXPECT_TRUE(world.RunUntil([&] { return Arrived(agent); }, 8));
}

TEST(NavMeshAgent, ClearingThePathStopsAtOnce) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    agent.SetDestination(house::kRoomB);
    world.Frames(40);
    ASSERT_GT(agent.velocity().magnitude(), 1.0f);
    agent.ResetPath();
    // Checked with no frame in between: ResetPath itself zeroes the velocity and drops the path,
    // and remainingDistance then reads 0.
    EXPECT_EQ(agent.velocity(), Vector3::zero());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0);
    const Vector3 held = agent.transform().position();
    world.Frames(20);
    EXPECT_LT(Vector3::Distance(agent.transform().position(), held), 1e-3f);
}

TEST(NavMeshAgent, ClimbsTheStairsToTheUpperFloor) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomB);
    world.Frames(1);
    ASSERT_TRUE(agent.SetDestination(house::kUpper));
    world.Frames(1);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    float highestOnStairs = 0, fastestClimb = 0;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            const Vector3 p = agent.transform().position();
            // The stairs run from x = 12 to 12 + 15 * 0.3 = 16.5, so this window samples only the
            // climb and leaves out the level floors at both ends.
            if (p.x > 13 && p.x < 16) {
                highestOnStairs = std::max(highestOnStairs, p.y);
                fastestClimb = std::max(fastestClimb, agent.velocity().y);
            }
            return Arrived(agent);
        },
        20));
    EXPECT_NEAR(agent.transform().position().y, house::kUpperFloor, 0.15f);
    EXPECT_GT(highestOnStairs, 1.0f);
    // Risers of 0.2 over 0.3 m: the velocity climbs at about two thirds of its run.
    EXPECT_GT(fastestClimb, 0.3f * agent.speed);
}

TEST(NavMeshAgent, SwitchedOffItKeepsItsPlaceAndSwitchedOnItSnapsToTheMesh) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    agent.SetDestination(house::kRoomB);
    world.Frames(20);
    // Switching off takes the agent off the mesh but must not touch its object, which is why the
    // position is compared exactly after sixty frames.
    agent.SetEnabled(false);
    const Vector3 held = agent.transform().position();
    world.Frames(60);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(house::kRoomB));

    // Moved while off (as a reset to a spawn point does), it starts from there.
    agent.transform().SetPosition(house::kRoomA + Vector3(0, 0.6f, 1));
    agent.SetEnabled(true);
    // Checked without running a frame: SetEnabled itself puts the agent on the mesh, bringing it
    // down from 0.6 to the floor and keeping its x and z.
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 0, 0.15f);
    EXPECT_LT(Flat(agent.transform().position(), house::kRoomA + Vector3(0, 0, 1)), 0.01f);
    EXPECT_FALSE(agent.hasPath());
    // The path from before the switch-off must not come back to life, so the agent still stands
    // here after thirty frames.
    world.Frames(30);
    EXPECT_LT(Flat(agent.transform().position(), house::kRoomA + Vector3(0, 0, 1)), 0.01f);
}

TEST(NavMeshAgent, MovingTheObjectFromOutsideTakesTheAgentAndItsPathAlong) {
    NavWorld world;
    NavMeshAgent& agent = AddAgent(platform::Scene::Current(), house::kRoomA);
    world.Frames(1);
    agent.SetDestination(house::kUpper);
    world.Frames(10);
    // Set on the transform and not through Warp, so the agent has to notice the change by itself
    // and find its way again from there. The goal at (18.5, 3, 2.5) is about 2.55 m off, while the
    // route from room A over the stairs is far longer than the 4 m allowed below.
    agent.transform().SetPosition(Vector3(16, 3, 2));  // top of the stairs
    world.Frames(2);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_LT(agent.remainingDistance(), 4.0f);
    EXPECT_TRUE(world.RunUntil([&] { return Arrived(agent); }, 5));
}

TEST(NavMesh, SamplePositionFindsMeshPointsWithinTheRadiusAndNoneAfterUnload) {
    NavWorld world;
    Vector3 hit;
    ASSERT_TRUE(platform::NavMesh::SamplePosition(Vector3(3, 0.7f, 4), hit, 1.0f));
    EXPECT_EQ(world.engine().log().Count("Navigation mesh built"), 1u);
    EXPECT_NEAR(hit.y, 0, 0.15f);
    // The floor is straight below but 1.5 m away, beyond the radius of 1.0: height counts towards
    // the distance. The query above, at 0.7, was within it.
    EXPECT_FALSE(platform::NavMesh::SamplePosition(Vector3(3, 1.5f, 4), hit, 1.0f));
    // The trigger volume at (3, 0.5, 4) added nothing to stand on.
    ASSERT_TRUE(platform::NavMesh::SamplePosition(Vector3(3, 1.0f, 4), hit, 1.2f));
    // Mesh on top of the trigger volume would be nearer to the query and give a larger y, so a hit
    // close to 0 shows that the volume was passed over.
    EXPECT_NEAR(hit.y, 0, 0.15f);

    // The mesh goes with its scene, so even a point right on the former floor finds nothing
    // afterwards.
    world.engine().LoadSceneNow(1);
    EXPECT_FALSE(world.nav().hasMesh());
    EXPECT_FALSE(platform::NavMesh::SamplePosition(Vector3(3, 0, 4), hit, 1.0f));
}

}  // namespace
