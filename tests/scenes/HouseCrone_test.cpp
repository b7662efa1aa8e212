/*
 * Watches the Crone in the real house while scripts move the player or herself, and checks her
 * states, timings and places. RunScenario brings the house to a known start, with her patrolling,
 * then plays a script and passes each frame to the test's callback. The callbacks mostly note when
 * something is first seen, and the expectations follow after the run. An ASSERT inside RunScenario
 * returns only from RunScenario, so the tests also assert that their callbacks saw what they
 * needed. The room test plays no script and asks the walkable mesh for paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HouseRun.h"
#include "hunter/Crone_AI.h"
#include "items/DoorController.h"
#include "noise/SoundFloor.h"
#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Tracer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "player/PlayerMovement.h"
#include "scenes/HouseLayout.h"
#include "scenes/Scenes.h"

using hunter::AIState;
using hunter::Crone_AI;
using nlohmann::json;
using platform::Vector3;

namespace {

using house_scenario::kFps;
// These two are compared with the engine's log word for word, so they have to change together with
// the lines she logs.
constexpr const char* kFound = "Crone_AI: 发现玩家！开始追逐！";
constexpr const char* kLost = "Crone_AI: 失去玩家目标，切换到警惕待机状态";
constexpr Vector3 kRoof{8.0f, 6.45f, 6.0f};

// Runs a script on the real house once the day's wake-up has handed control
// over and Crone walks her round, calling `watch` with the script's time after
// every frame. The script starts only once she walks her round, outside a door wait.
template <class F>
void RunScenario(const std::string& file, float seconds, F&& watch, bool startInPatrolWait = false) {
    house_scenario::HouseRun house(3);
    platform::Engine& engine = house.engine;
    auto* crone = engine.scene().FindObjectOfType<Crone_AI>(true);
    ASSERT_TRUE(house.movement && crone);
    // Everything must hold in the same frame: the player has control, she is switched on with her
    // patrol set up, and she is patrolling. A test may also ask for her to be standing at a point.
    auto ready = [&] {
        return house.movement->isActiveAndEnabled() && crone->isActiveAndEnabled() && crone->isPatrolInitialized &&
               crone->currentState == AIState::Patrolling && (!startInPatrolWait || crone->isWaiting);
    };
    // The wait is bounded at 40 seconds of game time, so a Crone who is not ready by then fails
    // the assertion below and does not hang the test.
    for (int i = 0; i < 40 * kFps && !ready(); ++i) {
        // Waiting for her to stand at a point (where no door wait can drop a
        // noise), the player keeps to the roof, out of her sight and reach.
        if (startInPatrolWait && house.movement->isActiveAndEnabled()) house.body->transform().SetPosition(kRoof);
        engine.RunFrame(1 / kFps);
    }
    ASSERT_TRUE(ready());
    ASSERT_TRUE(house.Play(file, seconds, [&](double t) {
        watch(t, *crone, engine);
        return true;
    }));
}

}  // namespace

TEST(HouseCrone, SheWalksHerRoundWaitsThreeSecondsAtPointsAndWaitsAtClosedDoorsBeforeOpeningThem) {
    // The rise of a flag stores a start and its fall a length: a wait from 10 s to 13 s gives 3. A
    // wait still running when the script ends has a start but no length, so the checks go by the
    // lengths.
    std::vector<double> waitStarts, waitLengths, doorStarts, doorLengths;
    bool waiting = false, atDoor = false, noiseDroppedAtDoor = true;
    items::DoorController* door = nullptr;
    int doorsOpened = 0;
    bool chased = false;
    bool first = true, skipWait = false, skipDoor = false;
    RunScenario("hunter_patrol.txt", 90, [&](double t, Crone_AI& c, platform::Engine&) {
        chased = chased || c.currentState != AIState::Patrolling;
        // A wait already under way when the script starts is not measured: it
        // is skipped until it ends.
        if (first) {
            first = false;
            skipWait = c.isWaiting;
            skipDoor = c.isOpeningDoor;
        }
        if (skipWait && !c.isWaiting) skipWait = false;
        if (skipDoor && !c.isOpeningDoor) skipDoor = false;
        // Nothing is measured until the old waits are over. The flags of the last frame stay false
        // meanwhile, so the end of an old wait is not taken for a fall, which would read the last
        // start from an empty list.
        if (skipWait || skipDoor) return;
        if (c.isWaiting != waiting) (c.isWaiting ? waitStarts : waitLengths).push_back(c.isWaiting ? t : t - waitStarts.back());
        waiting = c.isWaiting;
        if (c.isOpeningDoor && !atDoor) {
            doorStarts.push_back(t);
            // The door is remembered from the frame she stops, so the one asked at the end of the
            // wait is the one she stopped for.
            door = c.targetDoor;
            // A noise is raised in the first frame of each door wait, and her state is read
            // straight after it: she must still be patrolling. If she turned to it later, the
            // chased flag above would catch that.
            noise::SoundFloor::OnSoundPlayed.Raise({1, 0, 1});
            noiseDroppedAtDoor = noiseDroppedAtDoor && c.currentState == AIState::Patrolling;
        }
        if (!c.isOpeningDoor && atDoor) {
            doorLengths.push_back(t - doorStarts.back());
            doorsOpened += door && door->IsOpen();
        }
        atDoor = c.isOpeningDoor;
    });
    EXPECT_FALSE(chased) << "the player on the roof is out of her sight and nothing else calls her";
    ASSERT_GE(waitLengths.size(), 2u);
    for (double w : waitLengths) EXPECT_NEAR(w, 3.0, 0.1);
    ASSERT_GE(doorLengths.size(), 1u) << "her round crosses a closed door";
    for (double d : doorLengths) EXPECT_NEAR(d, 1.5, 0.1);
    // One opened door for each finished wait: she may not give up a wait and leave the door shut.
    EXPECT_EQ(doorsOpened, static_cast<int>(doorLengths.size()));
    EXPECT_TRUE(noiseDroppedAtDoor);
}

TEST(HouseCrone, ACreakFromThePlayerSendsHerToTheBoardAtChaseSpeed) {
    std::optional<double> heardAt;
    Vector3 heardFrom, standsAt;
    float speed = 0;
    bool alertAfter = false;
    RunScenario("hunter_creak.txt", 25, [&](double t, Crone_AI& c, platform::Engine&) {
        if (!heardAt && c.currentState == AIState::ChasingSound) {
            heardAt = t;
            heardFrom = c.soundSourcePosition;
        }
        // The highest speed over the whole approach is kept, up to her first alert, so slower
        // frames on the way do not matter.
        if (heardAt && !alertAfter && c.currentState == AIState::ChasingSound) speed = std::max(speed, c.agent->speed);
        if (heardAt && c.currentState == AIState::AlertIdle && !alertAfter) {
            alertAfter = true;
            standsAt = c.transform().position();
        }
    }, /*startInPatrolWait=*/true);  // standing at a point, no door can drop the noise
    ASSERT_TRUE(heardAt) << "she never heard the board";
    EXPECT_GT(*heardAt, 0.5);
    EXPECT_LT(*heardAt, 1.0);
    EXPECT_NEAR(heardFrom.x, 1.8f, 0.6f);
    EXPECT_NEAR(heardFrom.z, 7.5f, 0.6f);
    EXPECT_FLOAT_EQ(speed, 4.3f);
    ASSERT_TRUE(alertAfter);
    // Both points are flattened to height 0, so only the distance across the floor counts.
    EXPECT_LT(Vector3::Distance(Vector3(standsAt.x, 0, standsAt.z), Vector3(heardFrom.x, 0, heardFrom.z)), 1.0f);
}

TEST(HouseCrone, APlayerInHerViewIsChasedUntilSixSecondsOutOfSightThenSheWaitsFiveAndPatrolsAgain) {
    std::optional<double> chaseAt, lostAt, patrolAt;
    double doorSeconds = 0;  // the lose timer stands still while she waits at a door
    // Her clips as she goes: the limping walk on her round, the run in the chase, the listening pose on alert.
    bool limped = false, ran = false, listened = false;
    RunScenario("hunter_sight.txt", 25, [&](double t, Crone_AI& c, platform::Engine& e) {
        const auto* clips = c.transform().Find("CroneModel")->gameObject().GetComponent<platform::Animation>();
        // The clip carrying her pose, the others faded out of it.
        const auto only = [&](const char* name) {
            // While one clip fades into another both may be playing, so playing alone proves
            // little. Above 0.95 of the weight the named clip as good as makes the pose.
            const platform::AnimationState* state = clips->GetState(name);
            return clips->IsPlaying(name) && state && state->weight > 0.95f;
        };
        // These are judged before the times below are set, so the frame in which her state changes
        // still belongs to the phase before it.
        limped = limped || (!chaseAt && only("CroneWalk"));
        ran = ran || (chaseAt && !lostAt && only("CroneRun"));
        listened = listened || (lostAt && !patrolAt && only("CroneAlertIdle"));
        if (!chaseAt && c.currentState == AIState::ChasingPlayer) {
            chaseAt = t;
            EXPECT_TRUE(e.log().Contains(kFound));
        }
        // Counted frame by frame so it can be taken off the measured time. With 1.5 s spent at a
        // door, she should give up at 5.2 + 1.5 + 6 = 12.7 s.
        if (chaseAt && !lostAt && c.isOpeningDoor) doorSeconds += 1 / kFps;
        if (chaseAt && !lostAt && c.currentState == AIState::AlertIdle) {
            lostAt = t;
            // Exactly one such line may stand in the log at this moment, so she has not lost him
            // earlier in the run or logged it twice.
            EXPECT_EQ(e.log().Count(kLost), 1u);
        }
        if (lostAt && !patrolAt && c.currentState == AIState::Patrolling) patrolAt = t;
    });
    ASSERT_TRUE(chaseAt) << "she never saw the player";
    EXPECT_NEAR(*chaseAt, 5.0, 0.05);
    ASSERT_TRUE(lostAt) << "she never gave up";
    // Last seen in the frame before the player went down to the cellar at 5.2 s.
    EXPECT_NEAR(*lostAt - 5.2 - doorSeconds, 6.0, 0.1);
    ASSERT_TRUE(patrolAt);
    EXPECT_NEAR(*patrolAt - *lostAt, 5.0, 0.1);
    EXPECT_TRUE(limped) << "she never limped her round";
    EXPECT_TRUE(ran) << "she never ran after the player";
    EXPECT_TRUE(listened) << "she never stood listening once she had lost the player";
}

TEST(HouseCrone, EveryRoomIsOnHerWalkableMeshFromTheHall) {
    house_scenario::HouseRun house(3);
    platform::Engine& engine = house.engine;
    auto& probe = engine.scene().CreateObject("Probe");
    const auto* hall = scenes::HouseLayout::FindRoom("Hall");
    ASSERT_NE(hall, nullptr);
    auto& agent = probe.AddComponent<platform::NavMeshAgent>();
    for (const auto& room : scenes::HouseLayout::Rooms()) {
        // A room's middle may hold furniture: ask for the walkable point nearest to it.
        Vector3 target;
        ASSERT_TRUE(platform::NavMesh::SamplePosition(room.floor.Centre(room.floorY), target, 1.5f)) << room.name;
        // Each path starts from the hall again. Without the warp it would start wherever the last
        // room left the agent, and a room cut off together with its neighbour could pass.
        agent.Warp(hall->floor.Centre(hall->floorY));
        agent.SetDestination(target);
        // The path is read only after two frames, which give the agent time to work it out. A
        // partial path, which ends short of the room, does not pass.
        engine.RunFrame(1 / kFps);
        engine.RunFrame(1 / kFps);
        EXPECT_EQ(agent.pathStatus(), platform::NavMeshPathStatus::PathComplete) << room.name;
    }
}

TEST(HouseCrone, PlacedUpstairsByAScriptSheGoesOnFromThereWithHerAgent) {
    const Vector3 put{2, 3.2f, 2};
    std::optional<Vector3> justPlaced, later;
    RunScenario("hunter_placed.txt", 2.5, [&](double t, Crone_AI& c, platform::Engine&) {
        const Vector3 at = c.transform().position();
        // Read a full frame after 0.5 s, so that an agent pulling her back to its own place would
        // already have done so.
        if (!justPlaced && t >= 0.5 + 1 / kFps) justPlaced = at;
        // Overwritten in each frame from 2.4 s on, so it ends up holding her last position.
        if (t >= 2.4) later = at;
    });
    ASSERT_TRUE(justPlaced && later);
    EXPECT_LT(Vector3::Distance(*justPlaced, put), 0.3f) << "her agent did not put her back";
    EXPECT_GT(later->y, 2.5f) << "still upstairs";
    // The bound is 8.6 m, two seconds at her chase speed of 4.3, so a jump to a far part of the
    // house fails.
    EXPECT_LT(Vector3::Distance(*later, put), 2 * 4.3f) << "walking on from where she was put";
}

TEST(HouseCrone, SwitchedOffMidChaseByAScriptSheLeavesThePlayerAloneAndSwitchedOnSheWalksHerRoundAgainAsTheTraceShows) {
    platform::Tracer tracer(nullptr, 0.5, {"Crone"});
    std::optional<json> chasing, off, on;
    bool attackedWhileOff = false;
    RunScenario("hunter_switched_off.txt", 11, [&](double t, Crone_AI& c, platform::Engine& e) {
        // Her fields are read from the tracer's own JSON line, so this checks the trace as well as
        // her state.
        const auto line = [&] { return json::parse(tracer.Line(t, e.scene()))["objects"]["Crone"]["fields"]; };
        // Each line is taken once, in the first frame past its time: during the chase, while she
        // is off, and after she is on again.
        if (t > 5.5 && !chasing) chasing = line();
        if (t > 9.0 && !off) off = line();
        if (t > 10.1 && !on) on = line();
        // Her attack takes the player's controls first.
        const auto* movement = e.scene().FindWithTag("Player")->GetComponent<player::PlayerMovement>();
        // The flag latches, so a single frame of an attack between 6.1 s and 10 s is enough to
        // fail.
        if (t > 6.1 && t < 10) attackedWhileOff = attackedWhileOff || !movement->enabled() || c.isPerformingAction;
    });
    ASSERT_TRUE(chasing && off && on);
    EXPECT_EQ((*chasing)["Crone_AI"]["currentState"], "ChasingPlayer");
    EXPECT_EQ((*chasing)["NavMeshAgent"]["speed"], 2.5) << "the chase speed the script set";
    EXPECT_EQ((*off)["Crone_AI"]["enabled"], false);
    EXPECT_FALSE(attackedWhileOff) << "the player stood right in front of her while she was off";
    EXPECT_EQ((*on)["Crone_AI"]["enabled"], true);
    EXPECT_EQ((*on)["Crone_AI"]["currentState"], "Patrolling");
}
