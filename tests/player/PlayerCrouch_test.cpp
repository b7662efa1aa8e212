/*
 * Exercises crouching and the landing rules of the movement component on a PlayerRig. Crouching is
 * toggled by key or button, is ignored while a transition runs, and cannot be undone beneath an
 * obstacle. Falls are judged by the air time counted up to the landing: a short one makes a
 * crouched player stand, a longer one injures and locks the controls until the head clip ends. Tap
 * and Drop supply the input and the falls, and measured air times serve as exact thresholds.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "PlayerRig.h"

using platform::Vector3;

namespace {

// Presses the crouch key on the first of `frames` frames.
void Tap(PlayerRig& rig, int frames = 1) {
    // Captured by reference, so the key is down in the first frame and up in the later ones. With
    // a single frame, Tap does not send the release itself.
    bool first = true;
    rig.Run(frames, [&](platform::Input& in) {
        in.SetKey(platform::Key::C, first);
        first = false;
    });
}

// Wires a button and its image to the movement component. The sprite numbers are arbitrary but
// distinct: 11 must show while standing and 22 while crouched.
struct ButtonRig {
    platform::Button* button;
    platform::Image* image;
    explicit ButtonRig(PlayerRig& rig) {
        auto& o = rig.engine.scene().CreateObject("Crouch Button");
        image = &o.AddComponent<platform::Image>();
        button = &o.AddComponent<platform::Button>();
        button->targetGraphic = image;
        rig.movement->crouchButton = button;
        rig.movement->standSprite = 11;
        rig.movement->crouchSprite = 22;
    }
};

}  // namespace

TEST(PlayerCrouch, TwoPressesWithinTheTransitionActOnce) {
    PlayerRig rig({});
    rig.Run(5);
    Tap(rig, 3);
    Tap(rig, 3);  // 0.1 s after the first press
    EXPECT_TRUE(rig.movement->isCrouching);
    EXPECT_FLOAT_EQ(rig.movement->currentMoveSpeed, 1);
    // Sixteen frames, about 0.53 s, have now passed since the first press, enough for the
    // transition to finish and the next press to count.
    rig.Run(10);
    EXPECT_FALSE(rig.movement->isAnimating);
    Tap(rig, 12);
    EXPECT_FALSE(rig.movement->isCrouching);
    EXPECT_FLOAT_EQ(rig.movement->currentMoveSpeed, 5);
}

TEST(PlayerCrouch, UnderATableTheKeyAndButtonDoNothingAndTheButtonGreysUntilSteppingOut) {
    PlayerRig rig({.table = true});
    ButtonRig ui(rig);
    rig.Run(5);
    Tap(rig, 12);
    ASSERT_TRUE(rig.movement->isCrouching);
    // The player crouches in the open first and is then moved under the table, because the case of
    // interest is standing up with no headroom.
    rig.body->transform().SetPosition({0, 0, 5});
    rig.Run(2);
    EXPECT_TRUE(rig.movement->CheckHeadObstacle());
    EXPECT_FALSE(ui.button->interactable);
    EXPECT_EQ(ui.image->color, (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(ui.image->sprite, 22u);
    Tap(rig, 12);
    // The same toggle the button uses, called directly, so the refusal is checked on this path as
    // well as on the key.
    rig.movement->TryCrouch();
    rig.Run(12);
    EXPECT_TRUE(rig.movement->isCrouching);
    rig.body->transform().SetPosition({0, 0, 8});
    rig.Run(1);
    EXPECT_TRUE(ui.button->interactable);
    EXPECT_EQ(ui.image->color, platform::Color::white());
    // No frame runs between this call and the checks: both the state and the sprite change at
    // once.
    rig.movement->TryCrouch();
    EXPECT_FALSE(rig.movement->isCrouching);
    EXPECT_EQ(ui.image->sprite, 11u);
}

TEST(PlayerCrouch, AnEmptyObstacleMaskNeverBlocks) {
    PlayerRig rig({.table = true});
    // A mask of zero selects no layer, so the table that blocks in the test above is not seen
    // here.
    rig.movement->obstacleLayer = 0;
    rig.body->transform().SetPosition({0, 0, 5});
    rig.Run(2);
    EXPECT_FALSE(rig.movement->CheckHeadObstacle());
}

namespace {

// Drops the player from `height` onto the floor and returns the air time counted at the landing.
float Drop(PlayerRig& rig, float height, bool crouched) {
    rig.Run(5);
    if (crouched) Tap(rig, 12);
    rig.body->transform().SetPosition({0, height, 0});
    float landedAfter = 0;
    for (int i = 0; i < 120 && landedAfter == 0; ++i) {
        const float before = rig.movement->airTime;
        rig.Run(1);
        // airTime falls back to zero on landing, so the value from the frame before is the full
        // count. If no landing comes within 120 frames, the result is 0.
        if (before > 0 && rig.movement->airTime == 0) landedAfter = before;
    }
    return landedAfter;
}

}  // namespace

TEST(PlayerFalls, ShortFallStandsACrouchedPlayerUpLongFallHurts) {
    {
        PlayerRig rig({});
        // A drop of 3 units falls in the window where a crouched player stands up unhurt; the
        // bounds catch a changed fall speed before the reactions are checked.
        const float air = Drop(rig, 3.0f, true);
        EXPECT_GT(air, 0.2f);
        EXPECT_LT(air, 0.36f);
        EXPECT_TRUE(rig.movement->isCrouching);  // the stand waits one frame
        rig.Run(1);
        EXPECT_FALSE(rig.movement->isCrouching);
        EXPECT_FALSE(rig.movement->isInjured);
    }
    {
        PlayerRig rig({});
        auto& head = rig.camera->AddComponent<platform::Animation>();
        head.playAutomatically = false;
        head.AddClip(platform::AnimationClip("playerLandBad", 0.8f));
        rig.movement->playerHeadAnimation = &head;
        auto& control = rig.engine.scene().CreateObject("Joystick");
        rig.movement->uiObjectsToHide = {&control, nullptr};
        const float air = Drop(rig, 4.0f, true);
        EXPECT_GT(air, 0.36f);
        EXPECT_TRUE(rig.movement->isInjured);
        EXPECT_FALSE(rig.movement->isCrouching);  // room above: it stood up, silently
        EXPECT_FALSE(control.activeSelf());
        const Vector3 at = rig.body->transform().position();
        // 20 frames are about 0.67 s, still within the 0.8 s clip, so neither walking nor looking
        // may have any effect.
        rig.Run(20, [](platform::Input& in) {
            in.SetAxisOverride("Vertical", 1);
            in.AddMouseDelta({5, 5});
        });
        EXPECT_EQ(rig.body->transform().position(), at);
        EXPECT_FLOAT_EQ(rig.movement->xRotation, 0);
        rig.Run(6);  // 26 frames of 1/30 > 0.8 s
        EXPECT_FALSE(rig.movement->isInjured);
        EXPECT_TRUE(control.activeSelf());
        EXPECT_EQ(rig.Warnings(), 0);
    }
}

TEST(PlayerFalls, AirTimeExactlyAtAThresholdTriggersNothing) {
    // Measured instead of written down, because air time grows in whole frames and the threshold
    // must equal it exactly to show that the comparison is strict.
    float air;
    {
        PlayerRig rig({});
        air = Drop(rig, 3.0f, true);
    }
    PlayerRig rig({});
    rig.movement->autoStandThreshold = air;
    EXPECT_FLOAT_EQ(Drop(rig, 3.0f, true), air);
    rig.Run(15);
    EXPECT_TRUE(rig.movement->isCrouching);

    PlayerRig hurt({});
    // Dropped standing, so that standing up plays no part and the damage threshold alone decides.
    const float longAir = Drop(hurt, 4.0f, false);
    PlayerRig exact({});
    exact.movement->fallDamageThreshold = longAir;
    Drop(exact, 4.0f, false);
    EXPECT_FALSE(exact.movement->isInjured);
}

TEST(PlayerFalls, AMissingFallClipIsReportedAndWaitsHalfASecond) {
    PlayerRig rig({});
    auto& head = rig.camera->AddComponent<platform::Animation>();
    rig.movement->playerHeadAnimation = &head;
    Drop(rig, 4.0f, false);
    EXPECT_EQ(rig.CountLog("找不到名为 playerLandBad 的动画片段"), 1);
    EXPECT_TRUE(rig.movement->isInjured);
    // 14 frames are 0.47 s, just short of the half second; the two below bring it to 0.53 s.
    rig.Run(14);
    EXPECT_TRUE(rig.movement->isInjured);
    rig.Run(2);
    EXPECT_FALSE(rig.movement->isInjured);
}
