/*
 * Checks which object gets OnMouseDown when a mouse press or a touch lands on the screen.
 * ClickScene builds a tagged camera and two boxes with counters, then feeds input through whole
 * engine frames, so the tests judge by the counters alone. The screen size and the widget filter
 * are set through static calls rather than on the scene.
 */
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/internal/PointerClickSystem.h"
#include "support/SceneFixture.h"

using namespace platform;

namespace {

struct ClickCounter : Behaviour {
    int clicks = 0;
    void OnMouseDown() override { ++clicks; }
};

struct ClickScene : test_support::SceneFixture {
    ClickCounter* centre = nullptr;
    ClickCounter* beside = nullptr;

    ClickScene() {
        Screen::SetSize(1280, 720);
        Load([this](Scene& s) {
            auto& eye = s.CreateObject("Eye");
            eye.SetTag("MainCamera");
            eye.AddComponent<Camera>();
            auto box = [&](const char* name, Vector3 at) {
                auto& o = s.CreateObject(name);
                o.transform().SetPosition(at);
                o.AddComponent<BoxCollider>();
                return &o.AddComponent<ClickCounter>();
            };
            centre = box("Centre", {0, 0, 5});
            beside = box("Beside", {3, 0, 5});
        });
        // One frame without input comes first, so that a press is never part of the scene's first
        // frame.
        engine.RunFrame(1.0f / 60);
    }
    // Press and release take a frame each, so a second Press starts from a button that is up.
    void Press(Vector2 p) {
        engine.RunFrame(1.0f / 60, [&](Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(0, true);
        });
        engine.RunFrame(1.0f / 60, [&](Input& in) { in.SetMouseButton(0, false); });
    }
};

}  // namespace

TEST(PointerClick, APressOrATapReachesOnlyTheObjectUnderThePointer) {
    ClickScene scene;
    scene.Press({640, 360});
    EXPECT_EQ(scene.centre->clicks, 1);
    EXPECT_EQ(scene.beside->clicks, 0);

    scene.engine.RunFrame(1.0f / 60, [](Input& in) { in.TouchDown(3, {640, 360}); });
    scene.engine.RunFrame(1.0f / 60, [](Input& in) { in.TouchUp(3, {640, 360}); });
    EXPECT_EQ(scene.centre->clicks, 2) << "a tap clicks once";

    scene.Press({10, 10});  // empty wall of the screen
    EXPECT_EQ(scene.centre->clicks + scene.beside->clicks, 2);
}

TEST(PointerClick, APressThatAWidgetTakesDoesNotReachTheScene) {
    ClickScene scene;
    // 640 is below 700, so the filter claims the screen's centre.
    PointerClickSystem::SetWidgetFilter([](Vector2 p) { return p.x < 700; });
    scene.Press({640, 360});
    EXPECT_EQ(scene.centre->clicks, 0);
    // Clearing the filter shows that it alone held the click back, and keeps it from staying set
    // for later tests.
    PointerClickSystem::SetWidgetFilter(nullptr);
    scene.Press({640, 360});
    EXPECT_EQ(scene.centre->clicks, 1);
}

TEST(PointerClick, DisabledBehavioursAndAMissingCameraGetNoClick) {
    ClickScene scene;
    scene.centre->SetEnabled(false);
    scene.Press({640, 360});
    EXPECT_EQ(scene.centre->clicks, 0);
    // Switched on again first, so the second zero can only come from the camera.
    scene.centre->SetEnabled(true);
    Camera::main()->SetEnabled(false);
    scene.Press({640, 360});
    EXPECT_EQ(scene.centre->clicks, 0);
}
