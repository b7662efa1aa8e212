/*
 * Follows the picture on screen through the wake-up and checks that it passes from the wake-up
 * camera to the player's eyes without a visible jump. After each frame the drawn camera is worked
 * out and its pose copied, then compared with the pose of the frame before. One test goes through
 * three days from the bed, the other reaches the second day through a death while crouched and
 * looking down.
 */
#include <gtest/gtest.h>

#include <string>

#include "HouseRun.h"
#include "days/DayManager.h"
#include "platform/core/Input.h"
#include "player/PlayerDeath.h"
#include "player/PlayerMovement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

using platform::Camera;
using platform::Quaternion;
using platform::Vector3;

namespace {

using house_scenario::kFps;

// The camera whose picture fills the screen: the one drawn last, at the highest depth.
const Camera* DrawnCamera(const platform::Scene& scene) {
    const Camera* top = nullptr;
    for (const Camera* c : scene.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && !c->targetTexture && (!top || c->depth >= top->depth)) top = c;
    return top;
}

// Holds copies of position and rotation, since the camera itself has moved on by the time the next
// frame is compared. A null camera means nothing was drawn, and such a pose never counts as part
// of a hand-over.
struct Pose {
    const Camera* camera = nullptr;
    Vector3 position;
    Quaternion rotation;
};

Pose Drawn(const platform::Scene& scene) {
    const Camera* c = DrawnCamera(scene);
    if (!c) return {};
    return {c, c->transform().position(), c->transform().rotation()};
}

}  // namespace

TEST(HouseWakeUp, TheViewPassesFromTheWakeUpCameraToThePlayersEyesWithoutAJumpTheMomentControlComes) {
    house_scenario::HouseRun house(3);
    platform::Engine& engine = house.engine;
    auto* days = engine.scene().FindObjectOfType<days::DayManager>();
    ASSERT_TRUE(days && days->wakeUpCamera && house.movement);
    const Camera* eye = house.movement->playerCamera->GetComponent<Camera>();
    const Camera* wakeUp = days->wakeUpCamera->GetComponent<Camera>();

    // Each day's clip (the third serves every later day): the player is put back in bed and the day begins again.
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        // Day one begins by itself. For the later ones control is taken away first and the body is
        // put back at the spawn point, so that the wake-up starts from the bed.
        if (day > 1) {
            days->playerMovementScript->SetEnabled(false);
            days->playerBody->SetActive(false);
            days->playerBody->transform().SetPositionAndRotation(days->spawnPoint->position(),
                                                                 days->spawnPoint->rotation());
            days->EndDayByDeath();
        }
        Pose last = Drawn(engine.scene());
        int handOvers = 0;
        bool ownEyesWithControl = false, controlled = false;
        // Runs until control has come and the wake-up camera is off, for at most twenty seconds.
        // Both are needed, because the two may fall in different frames.
        for (int i = 0; i < 20 * kFps && !(controlled && !days->wakeUpCamera->activeSelf()); ++i) {
            engine.RunFrame(1 / kFps);
            const Pose now = Drawn(engine.scene());
            // Sampled just once, in the first frame with control, so a view that switches even one
            // frame late is noticed.
            if (!controlled && house.HasControl()) {
                controlled = true;
                ownEyesWithControl = now.camera == eye;
            }
            // Counts only a direct change between two neighbouring frames. Wake-up, eye, wake-up,
            // eye would give 2, and a third camera in between would give 0, so the single
            // hand-over expected below rules out both.
            if (last.camera == wakeUp && now.camera == eye) {
                ++handOvers;
                EXPECT_LT(Vector3::Distance(last.position, now.position), 0.02f) << "the view jumps at the hand-over";
                EXPECT_LT(Quaternion::Angle(last.rotation, now.rotation), 1.0f) << "the view turns at the hand-over";
            }
            last = now;
        }
        ASSERT_TRUE(controlled);
        EXPECT_EQ(handOvers, 1);
        EXPECT_TRUE(ownEyesWithControl) << "with control comes the player's own view";
        EXPECT_FALSE(days->wakeUpCamera->activeSelf());
    }
}

TEST(HouseWakeUp, AfterADeathCrouchedAndLookingDownTheWakeUpStillLandsOnThePlayersEyes) {
    house_scenario::HouseRun house(3);
    platform::Engine& engine = house.engine;
    auto* days = engine.scene().FindObjectOfType<days::DayManager>();
    auto* death = engine.scene().FindObjectOfType<player::PlayerDeath>();
    ASSERT_TRUE(days && death && house.WaitForControl());
    const Camera* eye = house.movement->playerCamera->GetComponent<Camera>();
    const Camera* wakeUp = days->wakeUpCamera->GetComponent<Camera>();
    engine.RunFrame(1 / kFps, [](platform::Input& in) { in.SetScriptedPitch(35); });
    // Press and release take a frame each. The crouch has to outlast the release, which is checked
    // after a further second of frames.
    engine.RunFrame(1 / kFps, [](platform::Input& in) { in.SetKey(platform::Key::C, true); });
    engine.RunFrame(1 / kFps, [](platform::Input& in) { in.SetKey(platform::Key::C, false); });
    for (int i = 0; i < kFps; ++i) engine.RunFrame(1 / kFps);
    ASSERT_TRUE(house.movement->isCrouching);
    death->Die();

    Pose last = Drawn(engine.scene());
    int handOvers = 0;
    // Only waits for the second day; the poses are not compared here, as the cuts around a death
    // are allowed to jump.
    for (int i = 0; i < 20 * kFps && days->currentDay == 1; ++i) engine.RunFrame(1 / kFps);
    ASSERT_EQ(days->currentDay, 2);
    // Ends with the first frame that gives control, and that frame is still compared. A hand-over
    // coming any later would leave the count at 0.
    for (int i = 0; i < 20 * kFps && !house.HasControl(); ++i) {
        engine.RunFrame(1 / kFps);
        const Pose now = Drawn(engine.scene());
        if (last.camera == wakeUp && now.camera == eye) {
            ++handOvers;
            EXPECT_LT(Vector3::Distance(last.position, now.position), 0.02f) << "the view jumps at the hand-over";
            EXPECT_LT(Quaternion::Angle(last.rotation, now.rotation), 1.0f) << "the view turns at the hand-over";
        }
        last = now;
    }
    EXPECT_EQ(handOvers, 1);
}
