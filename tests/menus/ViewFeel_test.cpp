/*
 * Checks how the camera's vertical angle follows the shape of the screen and how the head bob
 * moves the eyes of a walking body. The view tests call HeightFor directly or let a
 * FieldOfViewSetting drive a camera; the bob tests use Walker, which moves a body frame by frame
 * and records how far the rig strays. The fixture is built first and settings are written after
 * it, before the frames that should take them up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menus/FieldOfViewSetting.h"
#include "menus/GameSettings.h"
#include "menus/HeadBob.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "support/SceneFixture.h"

using menus::FieldOfViewSetting;
using menus::GameSettings;
using platform::Vector3;

namespace {

// Gives the horizontal angle that belongs to a vertical one, 2 * atan(tan(height / 2) * aspect).
// Dividing by 360 halves the angle and turns it into radians in one go. A height of 59 degrees at
// 16:9 comes out at about 90.
float WidthOf(float heightDegrees, float aspect) {
    return static_cast<float>(2 * std::atan(std::tan(heightDegrees * M_PI / 360) * aspect) * 180 / M_PI);
}

// A walker with the head's rig on it, eyes 1.6 m up, stepping forward at `pace` metres a second.
struct Walker : test_support::SceneFixture {
    platform::GameObject* body = nullptr;
    platform::GameObject* rig = nullptr;
    Walker() {
        Load([&](platform::Scene& s) {
            body = &s.CreateObject("Body");
            rig = &platform::GameObject::Create("HeadRig", &body->transform());
            rig->transform().SetLocalPosition({0, 1.6f, 0});
            auto& bob = rig->AddComponent<menus::HeadBob>();
            bob.body = &body->transform();
            bob.restPosition = {0, 1.6f, 0};
        });
    }
    // The rig's lowest and highest over `seconds`, and how far it strayed sideways.
    struct Span {
        // low and high start beyond the rig's reach, so the first frame replaces both. side is a
        // distance and can start at 0.
        float low = 10, high = -10, side = 0;
    };
    // Moves the body, runs the frame, then reads the rig, so that each reading already includes
    // the step just made. At 3 m/s a step is 0.05 m, and two seconds are about 120 frames. A pace
    // of 0 just lets time pass.
    Span Walk(float pace, float seconds) {
        Span s;
        constexpr float dt = 1.0f / 60;
        for (int i = 0; i < seconds / dt; ++i) {
            body->transform().SetPosition(body->transform().position() + Vector3{0, 0, pace * dt});
            Frames(1, dt);
            const Vector3 at = rig->transform().localPosition();
            s.low = std::min(s.low, at.y);
            s.high = std::max(s.high, at.y);
            s.side = std::max(s.side, std::abs(at.x));
        }
        return s;
    }
};

}  // namespace

TEST(FieldOfView, TheViewKeepsItsWidthNearNinetyDegreesOnEveryScreenShape) {
    test_support::SceneFixture world;  // a fresh settings store: the default angle
    const float stored = static_cast<float>(GameSettings::kFieldOfView.Read());
    struct Shape {
        const char* name;
        float aspect;
    };
    for (const Shape& s : {Shape{"16:9", 16.0f / 9}, Shape{"19.5:9 phone", 19.5f / 9}, Shape{"21:9", 21.0f / 9},
                           Shape{"16:10", 1.6f}, Shape{"4:3", 4.0f / 3}}) {
        const float width = WidthOf(FieldOfViewSetting::HeightFor(stored, s.aspect), s.aspect);
        EXPECT_NEAR(width, 90, 3) << s.name;
    }
    // A phone held upright keeps a 4:3 screen's height instead of bending towards a fish-eye.
    EXPECT_FLOAT_EQ(FieldOfViewSetting::HeightFor(stored, 9 / 19.5f), FieldOfViewSetting::HeightFor(stored, 4.0f / 3));
    // Keeping a width of 90 degrees on this upright screen would take a height of about 130, far
    // above this limit.
    EXPECT_LT(FieldOfViewSetting::HeightFor(stored, 9 / 19.5f), 80);
}

TEST(FieldOfView, TheCameraTakesTheAngleForTheScreenItDrawsOn) {
    test_support::SceneFixture world;
    platform::Camera* camera = nullptr;
    world.Load([&](platform::Scene& s) {
        camera = &s.CreateObject("Eye").AddComponent<platform::Camera>();
        camera->gameObject().AddComponent<FieldOfViewSetting>();
    });
    // The stored angle is the height of a 16:9 view. The wider 2340 x 1080 screen keeps that
    // view's width, so its height must fall below 70, while 1280 x 720 is 16:9 itself and gets 70
    // back.
    GameSettings::kFieldOfView.Write(70);
    platform::Screen::SetSize(2340, 1080);
    world.Frames(1);
    EXPECT_NEAR(WidthOf(camera->fieldOfView, 2340.0f / 1080), WidthOf(70, 16.0f / 9), 0.1f);
    EXPECT_LT(camera->fieldOfView, 70);
    platform::Screen::SetSize(1280, 720);
    // The new size has to be noticed by the next frame; an angle worked out once at the start
    // would fail here.
    world.Frames(1);
    EXPECT_NEAR(camera->fieldOfView, 70, 1e-3f);
}

TEST(HeadBob, TheEyesDipAndSwayAsTheBodyWalksAndSettleWhenItStops) {
    Walker walker;
    const Walker::Span walking = walker.Walk(3, 2);
    EXPECT_LT(walking.low, 1.6f - 0.02f) << "a walk dips the eyes";
    EXPECT_LE(walking.high, 1.6f + 1e-4f) << "never above where they rest";
    EXPECT_GT(walking.side, 0.005f);
    EXPECT_LT(walking.side, 0.03f);
    // The dip depends on the pace: under 1 cm at 0.5 m/s, where 3 m/s takes it past 2 cm.
    const Walker::Span creeping = walker.Walk(0.5f, 2);
    EXPECT_GT(creeping.low, 1.6f - 0.01f) << "a creep barely moves the head";
    walker.Walk(0, 1);
    EXPECT_NEAR(walker.rig->transform().localPosition().y, 1.6f, 1e-3f);
    EXPECT_NEAR(walker.rig->transform().localPosition().x, 0, 1e-3f);
}

TEST(HeadBob, FollowsTheCameraShakeShareAndIgnoresAJumpAcrossTheHouse) {
    {
        // The inner block ends this walker and its engine before the second one is built.
        Walker still;
        GameSettings::kCameraShake.Write(0);
        const Walker::Span off = still.Walk(3, 2);
        EXPECT_FLOAT_EQ(off.low, 1.6f);
        EXPECT_FLOAT_EQ(off.side, 0);
    }
    Walker moved;
    moved.Walk(0, 0.5f);
    // About 28 m between two frames. Taken as a pace it would be a wild run, so the bob has to
    // leave it out.
    moved.body->transform().SetPosition({20, 0, 20});
    const Walker::Span jump = moved.Walk(0, 0.5f);
    EXPECT_FLOAT_EQ(jump.low, 1.6f) << "a respawn is no step";
}
