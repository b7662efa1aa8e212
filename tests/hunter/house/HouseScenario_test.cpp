/*
 * Plays recorded input scripts on the real house scene and watches what the hunter does.
 * RunScenario loads the scene, waits until both the player's movement and the hunter are active,
 * then applies the script and calls the test's watcher after each frame. The watchers only collect
 * times and positions on changes of state; the expectations on them follow once the run is over.
 * Both tests carry GoogleTest's DISABLED_ prefix, so they run only when disabled tests are asked
 * for.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hunter/Crone_AI.h"
#include "items/DoorController.h"
#include "noise/SoundFloor.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputScript.h"
#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"
#include "scenes/Scenes.h"

using hunter::AIState;
using hunter::Crone_AI;
using platform::Vector3;

namespace {

constexpr float kFps = 30;

// Runs a script on the real house once the day's wake-up has handed control
// over, calling `watch` with the script's time after every frame.
template <class F>
void RunScenario(const std::string& file, float seconds, F&& watch) {
    // The fixed seed keeps the random choices the same from run to run.
    platform::Engine engine({.headless = true, .seed = 3, .keepLogLines = true});
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(1);
    std::string error;
    std::optional<platform::InputScript> script =
        platform::InputScript::Load(std::string(CRONEHOUSE_SCENARIOS) + "/" + file, error);
    // A failed assertion leaves only this helper, not the test that called it. The watcher then
    // never runs, and the test's own checks fail on their empty results.
    ASSERT_TRUE(script) << error;
    platform::GameObject* body = engine.scene().FindWithTag("Player");
    auto* crone = engine.scene().FindObjectOfType<Crone_AI>(true);
    ASSERT_TRUE(body && crone);
    auto* movement = body->GetComponent<player::PlayerMovement>();
    ASSERT_NE(movement, nullptr);
    engine.RunFrame(1 / kFps);
    // The wait for control is capped at 30 s of game time, which is 900 frames; the assertion
    // below reports a wake-up that never finished.
    for (int i = 0; i < 30 * kFps && !(movement->isActiveAndEnabled() && crone->isActiveAndEnabled()); ++i)
        engine.RunFrame(1 / kFps);
    ASSERT_TRUE(movement->isActiveAndEnabled() && crone->isActiveAndEnabled());
    // Script time counts from here, so the length of the wake-up does not shift the recorded
    // input.
    const double start = engine.time().gameTime();
    for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) {
        engine.RunFrame(1 / kFps, [&](platform::Input&) { script->Apply(engine.time().gameTime() - start, engine); });
        watch(engine.time().gameTime() - start, *crone, engine);
    }
}

}  // namespace

TEST(HouseCrone, DISABLED_SheWalksHerRoundWaitsThreeSecondsAtPointsAndWaitsAtClosedDoorsBeforeOpeningThem) {
    std::vector<double> waitStarts, waitLengths, doorStarts, doorLengths;
    bool waiting = false, atDoor = false, noiseDroppedAtDoor = true;
    items::DoorController* door = nullptr;
    int doorsOpened = 0;
    bool chased = false;
    RunScenario("hunter_patrol.txt", 90, [&](double t, Crone_AI& c, platform::Engine&) {
        // Her round passes the child's bedroom: what she does once she has found the player is not watched here.
        chased = chased || c.currentState == AIState::ChasingPlayer;
        // The flag stays set, so nothing more is recorded for the rest of the run. A wait cut
        // short by the chase has a start but no length.
        if (chased) return;
        // A change of the flag adds either a start time or, at the end, the time since the last
        // start.
        if (c.isWaiting != waiting) (c.isWaiting ? waitStarts : waitLengths).push_back(c.isWaiting ? t : t - waitStarts.back());
        waiting = c.isWaiting;
        if (c.isOpeningDoor && !atDoor) {
            doorStarts.push_back(t);
            // The door is remembered here because the hunter clears targetDoor when the wait ends,
            // and whether it opened is checked only after that.
            door = c.targetDoor;
            // The noise is answered inside the call, so a hunter who listened during the wait
            // would already have left Patrolling on the next line.
            noise::SoundFloor::OnSoundPlayed.Raise({1, 0, 1});
            noiseDroppedAtDoor = noiseDroppedAtDoor && c.currentState == AIState::Patrolling;
        }
        if (!c.isOpeningDoor && atDoor) {
            doorLengths.push_back(t - doorStarts.back());
            doorsOpened += door && door->IsOpen();
        }
        atDoor = c.isOpeningDoor;
    });
    ASSERT_GE(waitLengths.size(), 2u);
    // At 30 frames a second the tolerance of 0.1 s allows about three frames either way.
    for (double w : waitLengths) EXPECT_NEAR(w, 3.0, 0.1);
    ASSERT_GE(doorLengths.size(), 1u) << "her round crosses a closed door";
    for (double d : doorLengths) EXPECT_NEAR(d, 1.5, 0.1);
    EXPECT_EQ(doorsOpened, static_cast<int>(doorLengths.size()));
    EXPECT_TRUE(noiseDroppedAtDoor);
}

TEST(HouseCrone, DISABLED_ACreakFromThePlayerSendsHerToTheBoardAtChaseSpeed) {
    std::optional<double> heardAt;
    Vector3 heardFrom, standsAt;
    bool alertAfter = false;
    RunScenario("hunter_creak.txt", 25, [&](double t, Crone_AI& c, platform::Engine&) {
        // Only the first chase is recorded, so a later creak cannot overwrite the time and source
        // checked below.
        if (!heardAt && c.currentState == AIState::ChasingSound) {
            heardAt = t;
            heardFrom = c.soundSourcePosition;
        }
        if (heardAt && c.currentState == AIState::AlertIdle && !alertAfter) {
            alertAfter = true;
            standsAt = c.transform().position();
        }
    });
    ASSERT_TRUE(heardAt) << "she never heard the board";
    EXPECT_LT(*heardAt, 1.0);
    EXPECT_NEAR(heardFrom.x, 1.8f, 0.6f);
    EXPECT_NEAR(heardFrom.z, 7.5f, 0.6f);
    ASSERT_TRUE(alertAfter);
    // Both heights are set to zero, so only the distance on the floor plan counts.
    EXPECT_LT(Vector3::Distance(Vector3(standsAt.x, 0, standsAt.z), Vector3(heardFrom.x, 0, heardFrom.z)), 1.0f);
}
