/*
 * Checks walking, looking, footsteps, touch control and pushing by feeding input to a PlayerRig
 * and measuring the result. Keys and joystick drive the same walk speed, mouse or touch movement
 * turns the body and tilts the camera, and SetCanMove stops the walking part alone. Many expected
 * values are worked out from frame counts, so changing a frame length or a count means working
 * them out again. Rigs that walk first get some frames to settle on the floor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/Animation.h"
#include "platform/core/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/PointerEventData.h"
#include "player/FixedTouchField.h"
#include "player/Joystick.h"
#include "player/pushRigidbody.h"
#include "PlayerRig.h"

using platform::Vector2;
using platform::Vector3;

namespace {

// Leaves out height, so settling on the floor does not count as distance walked.
float Horizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

TEST(PlayerMovement, SpeedFromKeysAndJoystick) {
    struct Case {
        const char* what;
        float h, v;
        bool useJoystick;
        Vector2 stick;
        float expectedSpeed;
    };
    const Case cases[] = {
        {"both keyboard axes add up, unnormalised", 1, 1, false, {}, 5 * std::sqrt(2.0f)},
        {"a full joystick is exactly walk speed", 0, 0, true, {0.6f, 0.8f}, 5},
        {"a joystick at exactly zero hands back to the keys", 0, 1, true, {0, 0}, 5},
        {"a tiny deflection overrides the keys entirely", 1, 1, true, {0.01f, 0}, 0.05f},
    };
    for (const Case& c : cases) {
        PlayerRig rig({});
        player::Joystick* stick = nullptr;
        if (c.useJoystick) {
            stick = &rig.body->AddComponent<player::Joystick>();
            // Set directly, without pointer events, so the case controls the exact deflection.
            stick->inputVector = c.stick;
            rig.movement->joystick = stick;
        }
        rig.Run(10);  // settle on the floor
        const Vector3 before = rig.body->transform().position();
        // 30 frames of 1/30 s make one second, so the distance covered equals the speed. The
        // tolerance of 0.03 is below the smallest expected speed, 0.05, which still tells a slow
        // walk from none.
        rig.Run(30, [&](platform::Input& in) {
            in.SetAxisOverride("Horizontal", c.h);
            in.SetAxisOverride("Vertical", c.v);
        });
        EXPECT_NEAR(Horizontal(rig.body->transform().position(), before), c.expectedSpeed, 0.03f) << c.what;
    }
}

TEST(PlayerMovement, PitchHeldAtTheLimitAndOppositeInputActsAtOnce) {
    PlayerRig rig({});
    rig.Run(20, [](platform::Input& in) { in.AddMouseDelta({0, 10}); });  // up: 20 x 20 degrees asked
    EXPECT_FLOAT_EQ(rig.movement->xRotation, -80);
    // The same angle as -80, read back in the 0 to 360 range.
    EXPECT_NEAR(rig.camera->transform().localEulerAngles().x, 280, 0.01f);
    rig.Run(1, [](platform::Input& in) { in.AddMouseDelta({0, -1}); });
    // One unit of mouse is 2 degrees, so the view moves straight from -80 to -78. Had the 400
    // degrees asked for been stored, this small step would leave it stuck at the limit.
    EXPECT_FLOAT_EQ(rig.movement->xRotation, -78);
    rig.Run(40, [](platform::Input& in) { in.AddMouseDelta({0, -10}); });
    EXPECT_FLOAT_EQ(rig.movement->xRotation, 80);
    // Yaw turns the body, not the camera.
    rig.Run(1, [](platform::Input& in) { in.AddMouseDelta({45, 0}); });
    EXPECT_NEAR(rig.body->transform().eulerAngles().y, 90, 0.01f);
}

TEST(PlayerMovement, FootstepsFollowDistanceAndTime) {
    struct Case {
        float dt;
        int frames;
        int expectedSteps;
    };
    // 60 fps: 0.083 per frame never passes the 0.1 threshold. 30 fps: the 0.5 s limit binds.
    for (const Case c : {Case{1.0f / 60, 180, 0}, Case{1.0f / 30, 91, 6}}) {
        PlayerRig rig({});
        rig.Run(10, c.dt);
        int steps = 0;
        // Taken after settling, so the first comparison in the loop is with the frame just before
        // walking starts.
        float lastTimer = rig.movement->footstepTimer;
        for (int i = 0; i < c.frames; ++i) {
            rig.engine.RunFrame(c.dt, [](platform::Input& in) { in.SetAxisOverride("Vertical", 1); });
            // A step sets the timer back, so a drop in its value marks one footstep. At 30 fps,
            // 0.5 s is 15 frames, which gives 6 steps in 90 frames, with one to spare.
            if (rig.movement->footstepTimer < lastTimer) ++steps;
            lastTimer = rig.movement->footstepTimer;
        }
        EXPECT_EQ(steps, c.expectedSteps) << "dt " << c.dt;
    }
}

TEST(PlayerMovement, CannotMoveFreezesWalkingFallingAndAirTimeButNotLookOrCrouch) {
    PlayerRig rig({.start = {0, 3, 0}});
    // Called before any frame runs, while the body hangs 3 units up; otherwise it would already
    // have fallen a little and the exact position check would fail.
    rig.movement->SetCanMove(false);
    EXPECT_EQ(rig.CountLog("玩家移动功能已设置为: 禁用"), 1);
    rig.Run(15, [](platform::Input& in) {
        in.SetAxisOverride("Vertical", 1);
        in.AddMouseDelta({1, 1});
        // Presses the key in a single frame. This relies on no more than a couple of frames having
        // run before, or frame 3 would be missed and the crouch never asked for.
        if (platform::Time::frameCount() == 3) in.SetKey(platform::Key::C, true);
    });
    EXPECT_EQ(rig.body->transform().position(), (Vector3{0, 3, 0}));
    EXPECT_FLOAT_EQ(rig.movement->airTime, 0);
    EXPECT_FLOAT_EQ(rig.movement->xRotation, -30);
    EXPECT_TRUE(rig.movement->isCrouching);
    rig.movement->SetCanMove(true);
    EXPECT_EQ(rig.CountLog("玩家移动功能已设置为: 启用"), 1);
}

TEST(FixedTouchField, TwoFingersTurnAsFastAsOne) {
    for (int fingers : {1, 2}) {
        PlayerRig rig({});
        auto& field = rig.body->AddComponent<player::FixedTouchField>();
        rig.movement->useTouchControl = true;
        rig.movement->fixedTouchField = &field;
        for (int id = 0; id < fingers; ++id) {
            const Vector2 at{800.0f + 50 * id, 300};
            // The platform's touch and the field's pointer event are separate: the field learns of
            // the finger from OnPointerDown but follows it through the platform's input, so both
            // are needed.
            rig.Run(1, [&](platform::Input& in) { in.TouchDown(id, at); });
            field.OnPointerDown({.pointerId = id, .position = at});
        }
        for (int f = 1; f <= 5; ++f)
            rig.Run(1, [&](platform::Input& in) {
                // Positions are absolute: each frame puts every finger 20 further right than the
                // last.
                for (int id = 0; id < fingers; ++id) in.TouchMove(id, {800.0f + 50 * id + 20 * f, 300});
            });
        rig.Run(1);  // the controller may read the field before the field's own step: one frame late
        // 5 moves of 20 at 0.1 degrees each make 10 degrees. Adding up two fingers would give 20.
        EXPECT_NEAR(rig.body->transform().eulerAngles().y, 5 * 20 * 0.1f, 0.01f) << fingers << " finger(s)";
        // A finger the platform no longer reports drops out; lifting the last clears Pressed.
        for (int id = 0; id < fingers; ++id) field.OnPointerUp({.pointerId = id});
        EXPECT_FALSE(field.Pressed);
    }
}

TEST(pushRigidbody, WalkingIntoALooseBoxShovesItButNotAKinematicOne) {
    for (bool kinematic : {false, true}) {
        PlayerRig rig({});
        rig.body->AddComponent<player::pushRigidbody>().pushPower = 2;
        auto& box = rig.engine.scene().CreateObject("Box");
        // Half its size above the floor, so it rests there, with its near face at z = 0.9 in the
        // player's path along z.
        box.transform().SetPosition({0, 0.3f, 1.2f});
        box.AddComponent<platform::BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
        auto& body = box.AddComponent<platform::Rigidbody>();
        body.SetKinematic(kinematic);
        rig.Run(10);
        // One second of walking at speed 5 would carry the player well beyond the box, so contact
        // is certain in both runs.
        rig.Run(30, [](platform::Input& in) { in.SetAxisOverride("Vertical", 1); });
        if (kinematic)
            EXPECT_NEAR(box.transform().position().z, 1.2f, 1e-3f);
        else
            EXPECT_GT(box.transform().position().z, 2.0f);
    }
}
