/*
 * Tests when a renderer counts as visible, how the main camera is picked, and how screen points
 * and world rays match. Fixture puts one tagged camera and one box into a scene and runs a frame;
 * tests that then change the scene run another frame before they read isVisible again. Its camera
 * and box are plain pointers to components of that scene, to be used only until another scene is
 * loaded.
 */
#include <gtest/gtest.h>

#include "content/meshes/Meshes.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/internal/RenderSystem.h"
#include "support/SceneFixture.h"

using namespace platform;

namespace {

struct Fixture : test_support::SceneFixture {
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;

    explicit Fixture(Vector3 boxPosition) {
        Screen::SetSize(1280, 720);
        Load([this, boxPosition](Scene& s) {
            auto& eye = s.CreateObject("Eye");
            eye.SetTag("MainCamera");
            camera = &eye.AddComponent<Camera>();
            auto& b = s.CreateObject("Box");
            b.transform().SetPosition(boxPosition);
            box = &b.AddComponent<MeshRenderer>(content::Meshes::Box(), Material{});
        });
        engine.RunFrame(1.0f / 60);
    }
};

}  // namespace

TEST(Visibility, DependsOnWhereTheBoxIsAgainstTheCameraFrustum) {
    struct Case {
        const char* name;
        Vector3 position;
        bool visible;
    };
    // Bounds decide, not the centre: at x = -5.3 a box one unit wide still reaches to x = -4.8.
    // The last case has the camera inside the box, where the box must not count as being behind
    // it.
    const Case cases[] = {
        {"in front", {0, 0, 5}, true},
        {"behind", {0, 0, -5}, false},
        {"beyond the far plane", {0, 0, 150}, false},
        {"far to the side", {40, 0, 5}, false},
        {"straddling the left edge", {-5.3f, 0, 5}, true},
        {"around the camera", {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        Fixture f(c.position);
        EXPECT_EQ(f.box->isVisible(), c.visible) << c.name;
        // Asks about this one camera, while isVisible covers them all; with a single camera the
        // two must agree.
        EXPECT_EQ(f.box->IsVisibleTo(*f.camera), c.visible) << c.name;
    }
}

TEST(Visibility, FollowsMovesSwitchesAndCullingMaskEveryFrame) {
    Fixture f({0, 0, 5});
    ASSERT_TRUE(f.box->isVisible());

    f.box->transform().SetPosition({0, 0, -5});
    f.engine.RunFrame(1.0f / 60);
    EXPECT_FALSE(f.box->isVisible()) << "moved behind";

    // Each cause is undone before the next is set, so every frame tests one reason for being
    // hidden.
    f.box->transform().SetPosition({0, 0, 5});
    f.camera->transform().SetEulerAngles({0, 180, 0});
    f.engine.RunFrame(1.0f / 60);
    EXPECT_FALSE(f.box->isVisible()) << "camera turned away";
    f.camera->transform().SetEulerAngles({0, 0, 0});

    f.box->SetEnabled(false);
    f.engine.RunFrame(1.0f / 60);
    EXPECT_FALSE(f.box->isVisible()) << "renderer off";
    f.box->SetEnabled(true);

    f.box->gameObject().SetLayer(5);
    // Clears bit 5 alone, so just layer 5, where the box now is, drops out of the mask.
    f.camera->cullingMask = ~(1 << 5);
    f.engine.RunFrame(1.0f / 60);
    EXPECT_FALSE(f.box->isVisible()) << "layer not drawn by the camera";
    f.camera->cullingMask = ~0;

    f.camera->SetEnabled(false);
    f.engine.RunFrame(1.0f / 60);
    EXPECT_FALSE(f.box->isVisible()) << "no enabled camera";
    // A switched-off camera sees nothing, even when asked about directly.
    EXPECT_FALSE(f.box->IsVisibleTo(*f.camera));
}

TEST(Visibility, AnyEnabledCameraCounts) {
    Fixture f({0, 0, -5});
    ASSERT_FALSE(f.box->isVisible());
    auto& second = GameObject::Create("Rear");
    // Half a turn about y points this camera at the box behind the first one. It has no MainCamera
    // tag, and visibility does not need one.
    second.transform().SetEulerAngles({0, 180, 0});
    second.AddComponent<Camera>();
    f.engine.RunFrame(1.0f / 60);
    EXPECT_TRUE(f.box->isVisible());
}

TEST(Visibility, UsesTheScaledAndRotatedBoundsOfTheObject) {
    // A long thin plank whose centre is out of view but whose end reaches into it.
    Fixture f({12, 0, 5});
    ASSERT_FALSE(f.box->isVisible());
    // With a mesh one unit wide, the plank reaches 10 to each side of x = 12, so its near end is
    // at x = 2.
    f.box->transform().SetLocalScale({20, 0.1f, 0.1f});
    f.engine.RunFrame(1.0f / 60);
    EXPECT_TRUE(f.box->isVisible());
    f.box->transform().SetEulerAngles({0, 0, 90});  // now it stands upright at x = 12, out of view
    f.engine.RunFrame(1.0f / 60);
    EXPECT_FALSE(f.box->isVisible());
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    Fixture f({0, 0, 5});
    auto& other = GameObject::Create("Other");
    auto& otherCamera = other.AddComponent<Camera>();
    // Neither a different depth nor being the only enabled camera left makes an untagged camera
    // the main one: with the tagged one off, the result is null.
    otherCamera.depth = -5;
    EXPECT_EQ(Camera::main(), f.camera);
    f.camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The component is on again here, so the next null comes from the inactive object alone.
    f.camera->SetEnabled(true);
    f.camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, ScreenPointToRayPassesThroughThePointsThatProjectThere) {
    Fixture f({0, 0, 5});
    f.camera->transform().SetPosition({1, 2, 3});
    // A moved and turned camera, so that a mix-up of world and view axes would show.
    f.camera->transform().SetEulerAngles({20, 30, 0});
    const Ray centre = f.camera->ScreenPointToRay({640, 360});
    const Vector3 forward = f.camera->transform().forward();
    EXPECT_NEAR(Vector3::Dot(centre.direction, forward), 1, 1e-4f);

    for (Vector3 world : {Vector3{3, 1, 9}, Vector3{-2, 4, 8}, Vector3{1.5f, 2.5f, 20}}) {
        const Vector3 screen = f.camera->WorldToScreenPoint(world);
        // Only a point in front of the camera has a ray that leads to it.
        ASSERT_GT(screen.z, 0);
        const Ray ray = f.camera->ScreenPointToRay({screen.x, screen.y});
        // Measured from the ray's own origin, which need not be the camera's position. Both
        // directions are unit length, so a dot product within 1e-4 of 1 means they differ by less
        // than about 0.8 degrees.
        const Vector3 toPoint = (world - ray.origin).normalized();
        EXPECT_NEAR(Vector3::Dot(ray.direction, toPoint), 1, 1e-4f);
    }
    // Screen y grows upwards: a point above the view axis lands in the upper half.
    EXPECT_GT(f.camera->WorldToScreenPoint(f.camera->transform().position() + forward * 5 +
                                           f.camera->transform().up()).y, 360);
}

TEST(RenderSystem, ASceneLoadDropsEverythingOfTheOldScene) {
    Fixture f({0, 0, 5});
    f.engine.scenes().Register(1, "Empty", [](Scene&) {});
    // From here on f.camera and f.box belong to the replaced scene and must not be used. The last
    // frame checks that the engine still runs with nothing to draw.
    f.engine.LoadSceneNow(1);
    auto& system = f.engine.System<RenderSystem>();
    EXPECT_TRUE(system.cameras().empty());
    EXPECT_TRUE(system.renderers().empty());
    EXPECT_EQ(Camera::main(), nullptr);
    f.engine.RunFrame(1.0f / 60);
}
