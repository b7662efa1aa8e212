/*
 * Draws small scenes through OpenGL into a 160 by 120 frame and checks the pixels read back, with
 * some tests of the window itself. A drawing test fills its scene through OPEN_OR_SKIP, calls
 * Frame, then samples At or Centre, with y counted from the bottom. Quads wait in Draw2D and are
 * used up by the next Frame, so they are submitted again for each frame that should show them. A
 * second window is refused while one is open, so tests that need two close the first before
 * opening the next. Display settings and texture ids outlive a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <stb_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "GlTestScene.h"
#include "content/meshes/Meshes.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Draw2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderTexture.h"

using namespace platform;

namespace {

// The returned reference lets a test turn the camera or change its depth and viewport later. It
// belongs to the scene's object, so it must not be used once the scene is gone.
Camera& AddCamera(Scene& s, Vector3 position, Vector3 euler, Color clear = Color::black()) {
    auto& o = s.CreateObject("Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    auto& c = o.AddComponent<Camera>();
    c.backgroundColor = clear;
    return c;
}

// Boxes made here share the one mesh that content::Meshes::Box() hands out, which the draw call
// test counts on. A test may replace the mesh through the returned renderer.
MeshRenderer& AddBox(Scene& s, Vector3 position, Color colour, Vector3 scale = {1, 1, 1}) {
    auto& o = s.CreateObject("Box");
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    return o.AddComponent<MeshRenderer>(content::Meshes::Box(), Material{.color = colour});
}

// The limits are loose because lighting and the tone curve shift a colour on its way to the frame;
// what matters is that red clearly leads.
bool Reddish(GlTestScene::Pixel p) { return p.r > 180 && p.g < 60 && p.b < 60; }

}  // namespace

TEST(GlRender, ARedBoxBeforeTheCameraMakesTheCentreRedAndATurnedCameraDoesNot) {
    GlTestScene scene;
    Camera* camera = nullptr;
    OPEN_OR_SKIP(scene, [&](Scene& s) {
        camera = &AddCamera(s, {0, 0, 0}, {0, 0, 0});
        AddBox(s, {0, 0, 3}, Color::red());
    });
    scene.Frame();
    EXPECT_TRUE(Reddish(scene.Centre()));
    // Half a turn puts the box at z = 3 behind the camera, leaving the black background in the
    // centre.
    camera->transform().SetEulerAngles({0, 180, 0});
    scene.Frame();
    const auto p = scene.Centre();
    EXPECT_LT(p.r, 20);
}

TEST(GlRender, AMeshIsDrawnWholeInEachWindowAndHasItsCornersBackWhenTheWindowCloses) {
    // The box as it is, and after 70,000 unused corners gathered at a point behind the camera: more than
    // 16-bit indices reach.
    const auto& box = *content::Meshes::Box();
    // Sixteen bits stop at 65,535, so each index shifted by 70,000 would point at a wrong corner
    // if it were cut to 16 bits.
    constexpr std::uint32_t kUnused = 70000;
    std::vector<Mesh::Vertex> vertices(kUnused, Mesh::Vertex{.position = {0, 0, -5}});
    vertices.insert(vertices.end(), box.vertices().begin(), box.vertices().end());
    std::vector<std::uint32_t> indices = box.indices();
    // The real corners now come after the unused ones, so index 0 becomes 70,000, and the
    // triangles keep their shape.
    for (std::uint32_t& i : indices) i += kUnused;
    for (auto [corners, triangles] : {std::pair{box.vertices(), box.indices()}, std::pair{vertices, indices}}) {
        const auto mesh = Mesh::Create("Shape", corners, triangles);
        // The same mesh goes through two windows in turn; the second shows that the first one's
        // closing left it fit to be drawn again.
        for (int window = 0; window < 2; ++window) {
            {
                // The inner block closes the window before the corners are compared below, since
                // it is the closing that must give them back.
                GlTestScene scene;
                OPEN_OR_SKIP(scene, [&](Scene& s) {
                    AddCamera(s, {0, 0, 0}, {0, 0, 0});
                    AddBox(s, {0, 0, 3}, Color::red()).mesh = mesh;
                });
                scene.Frame();
                EXPECT_TRUE(Reddish(scene.Centre())) << corners.size() << " corners, window " << window;
            }
            // A size mismatch has to end the test here, or memcmp would read past the shorter
            // array.
            ASSERT_EQ(mesh->vertices().size(), corners.size());
            EXPECT_EQ(std::memcmp(mesh->vertices().data(), corners.data(), corners.size() * sizeof(Mesh::Vertex)), 0);
            EXPECT_EQ(mesh->indices(), triangles);
        }
    }
}

TEST(GlRender, LeftAndUpOnScreenAreLeftAndUpInTheWorld) {
    GlTestScene scene;
    OPEN_OR_SKIP(scene, [&](Scene& s) {
        AddCamera(s, {0, 0, 0}, {0, 0, 0});
        AddBox(s, {-1.2f, 0, 4}, Color::red(), {0.5f, 0.5f, 0.5f});
        AddBox(s, {0, 1.0f, 4}, Color{0, 0, 1, 1}, {0.5f, 0.5f, 0.5f});
    });
    scene.Frame();
    const Vector3 left = Camera::main()->WorldToScreenPoint({-1.2f, 0, 4});
    const Vector3 up = Camera::main()->WorldToScreenPoint({0, 1.0f, 4});
    // The middle of the frame is (80, 60), so these two checks settle which way x and y run before
    // the pixels are sampled at those points.
    ASSERT_LT(left.x, 80);
    ASSERT_GT(up.y, 60);
    EXPECT_TRUE(Reddish(scene.At(static_cast<int>(left.x), static_cast<int>(left.y))));
    EXPECT_GT(scene.At(static_cast<int>(up.x), static_cast<int>(up.y)).b, 180);
}

TEST(GlRender, AHalfOpaqueBlackScreenImageHalvesTheBrightness) {
    GlTestScene scene;
    OPEN_OR_SKIP(scene, [&](Scene& s) { AddCamera(s, {0, 0, 0}, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}); });
    scene.Frame();
    const auto before = scene.Centre();
    // Black at alpha 0.5 leaves half of what is below it: 0.5 * 0 + 0.5 * before. The margin of 2
    // allows for rounding.
    Draw2D::Quad({0, 0}, {160, 120}, {0, 0, 0, 0.5f});
    scene.Frame();
    const auto after = scene.Centre();
    EXPECT_NEAR(after.g, before.g / 2.0, 2.0);
    scene.Frame();
    EXPECT_EQ(scene.Centre().g, before.g) << "quads last one frame";
}

TEST(GlRender, AVignetteDarkensTheCornersAndNotTheCentre) {
    GlTestScene scene;
    PostProcessVolume* volume = nullptr;
    OPEN_OR_SKIP(scene, [&](Scene& s) {
        // An even white background gives every corner the same plain brightness, so both opposite
        // corners can be measured against the one sample at (1, 1).
        AddCamera(s, {0, 0, 0}, {0, 0, 0}, Color::white());
        volume = &s.CreateObject("Volume").AddComponent<PostProcessVolume>();
    });
    scene.Frame();
    const auto plainCorner = scene.At(1, 1);
    const auto plainCentre = scene.Centre();
    volume->vignette.intensity = 0.8f;
    scene.Frame();
    EXPECT_LT(scene.At(1, 1).g, plainCorner.g * 0.6);
    EXPECT_LT(scene.At(158, 118).g, plainCorner.g * 0.6);
    EXPECT_NEAR(scene.Centre().g, plainCentre.g, 2);
    // The intensity stays at 0.8, so only the flag can bring the plain corner back.
    volume->vignette.active = false;
    scene.Frame();
    EXPECT_EQ(scene.At(1, 1).g, plainCorner.g) << "an inactive effect draws nothing";
}

TEST(GlRender, ChromaticAberrationSplitsColoursAtTheEdgesOnly) {
    GlTestScene scene;
    PostProcessVolume* volume = nullptr;
    OPEN_OR_SKIP(scene, [&](Scene& s) {
        AddCamera(s, {0, 0, 0}, {0, 0, 0});
        // A white box whose right edge sits near the screen's right border.
        const float z = 4;
        // The box is 6 high, so the scanned row at y = 60 runs through it. Its side edges are
        // where red and blue can part.
        AddBox(s, {1.6f, 0, z}, Color::white(), {2.0f, 6.0f, 0.1f});
        volume = &s.CreateObject("Volume").AddComponent<PostProcessVolume>();
    });
    scene.Frame();
    int plainColoured = 0;
    for (int x = 0; x < 160; ++x) {
        const auto p = scene.At(x, 60);
        // White, black and grey have equal red and blue and add 0; a pixel whose two channels
        // differ by more than 40 adds 1. The count must be 0 here for the later one to be down to
        // the effect.
        plainColoured += std::abs(p.r - p.b) > 40;
    }
    EXPECT_EQ(plainColoured, 0);
    volume->chromaticAberration.intensity = 1;
    scene.Frame();
    int fringed = 0;
    for (int x = 0; x < 160; ++x) {
        const auto p = scene.At(x, 60);
        fringed += std::abs(p.r - p.b) > 40;
    }
    EXPECT_GT(fringed, 0);
    const auto centre = scene.Centre();
    EXPECT_EQ(centre.r, centre.b);
}

TEST(GlRender, ACameraDrawsIntoARenderTextureThatAScreenImageShowsUpright) {
    // Declared before the scene so that it is destroyed after it: the map camera holds its
    // address.
    RenderTexture target(256, 256);
    GlTestScene scene;
    OPEN_OR_SKIP(scene, [&](Scene& s) {
        AddCamera(s, {0, 0, 0}, {0, 0, 0});
        // Far off to the side: only the map camera, looking straight down, sees these.
        AddBox(s, {100, 0, 0}, {0, 1, 0, 1}, {4, 1, 4});
        AddBox(s, {100, 1, 3}, Color::red(), {1, 1, 1});  // map north, so the upper half of the map
        auto& mapCamera = s.CreateObject("Map Camera");
        mapCamera.transform().SetPosition({100, 10, 0});
        // Pitched 90 degrees down, the camera has world +z pointing up in its picture.
        mapCamera.transform().SetEulerAngles({90, 0, 0});
        auto& c = mapCamera.AddComponent<Camera>();
        c.orthographic = true;
        // This is half the view's height, so the map covers z from -5 to 5.
        c.orthographicSize = 5;
        c.targetTexture = &target;
    });
    scene.Frame();
    EXPECT_LT(scene.Centre().g, 20) << "the main camera does not see the map's boxes";
    Draw2D::Quad({0, 0}, {160, 120}, Color::white(), target.textureId());
    scene.Frame();
    const auto centre = scene.Centre();
    EXPECT_GT(centre.g, 180);
    EXPECT_LT(centre.r, 60);
    // The red box at z = 3 of a 10-unit-high view lands at 80% of the height.
    Draw2D::Quad({0, 0}, {160, 120}, Color::white(), target.textureId());
    scene.Frame();
    // The red box's centre gives (3 + 5) / 10 = 0.8, and 0.8 * 120 = 96. Row 24 is the mirror of
    // that, so red there would mean the map is upside down.
    EXPECT_TRUE(Reddish(scene.At(80, 96)));
    Draw2D::Quad({0, 0}, {160, 120}, Color::white(), target.textureId());
    scene.Frame();
    EXPECT_FALSE(Reddish(scene.At(80, 24)));
}

TEST(GlRender, APictureShowsItsTopRowAtTheTopOfTheQuad) {
    GlTestScene scene;
    OPEN_OR_SKIP(scene, [&](Scene& s) { AddCamera(s, {0, 0, 0}, {0, 0, 0}); });
    // Two RGBA pixels, one column wide, with the top row first in memory. On screen y grows
    // upwards, so the first row is expected at y = 90 and the second at y = 30.
    const std::uint8_t topRedBottomBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
    const TextureId picture = Draw2D::CreateTexture(1, 2, topRedBottomBlue);
    Draw2D::Quad({0, 0}, {160, 120}, Color::white(), picture);
    scene.Frame();
    EXPECT_TRUE(Reddish(scene.At(80, 90)));
    EXPECT_GT(scene.At(80, 30).b, 180);
    Draw2D::DestroyTexture(picture);
}

TEST(GlRender, APictureDrawnAndPatchedInAWindowReadsBackAndShowsInTheNextWindowAsPatched) {
    // Three rows, top to bottom: red, green, blue; the middle one is patched to white once the window holds it.
    const std::uint8_t rows[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    const std::uint8_t white[] = {255, 255, 255, 255};
    const std::vector<std::uint8_t> patched = {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255};
    TextureId picture = 0;
    for (int window = 0; window < 2; ++window) {
        GlTestScene scene;
        OPEN_OR_SKIP(scene, [&](Scene& s) { AddCamera(s, {0, 0, 0}, {0, 0, 0}); });
        // Id 0 means no picture yet, so it is made in the first window only and the second has to
        // show the same id.
        if (!picture) picture = Draw2D::CreateTexture(1, 3, rows, false);
        // Three rows over 120 pixels are 40 each, which puts their middles at y = 100, 60 and 20,
        // the points sampled below.
        Draw2D::Quad({0, 0}, {160, 120}, Color::white(), picture);
        scene.Frame();
        if (window == 0) {
            EXPECT_GT(scene.At(80, 60).g, 180);
            // The frame above has already drawn the picture, so this patch has to reach a texture
            // in use and not just the bytes waiting for a first upload.
            Draw2D::UpdateTexture(picture, 0, 1, 1, 1, white);
            Draw2D::Quad({0, 0}, {160, 120}, Color::white(), picture);
            scene.Frame();
        }
        EXPECT_TRUE(Reddish(scene.At(80, 100))) << window;
        EXPECT_GT(scene.At(80, 60).r, 240) << window;
        EXPECT_GT(scene.At(80, 60).b, 240) << window;
        EXPECT_GT(scene.At(80, 20).b, 180) << window;
        // The first window hands it back as it closes; the second is asked while it holds it.
        if (window == 1) {
            EXPECT_EQ(Draw2D::TexturePixels(picture), patched);
        }
    }
    Draw2D::DestroyTexture(picture);
}

TEST(GlRender, APaintedPictureIsPaintedAgainToBeShownAfterItsGlCopyIsLetGoAndToBeReadBack) {
    GlTestScene scene;
    OPEN_OR_SKIP(scene, [&](Scene& s) { AddCamera(s, {0, 0, 0}, {0, 0, 0}); });
    int paints = 0;
    const TextureId picture = Draw2D::CreatePaintedTexture(
        1, 2,
        [&paints] {
            ++paints;
            return std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255};
        },
        false);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        Draw2D::Quad({0, 0}, {160, 120}, Color::white(), picture);
        scene.Frame();
        EXPECT_TRUE(Reddish(scene.At(80, 90)));
        EXPECT_GT(scene.At(80, 30).b, 180);
        // Each round needs one more painting: the first because nothing was painted yet, the
        // second because ReleaseTexture let the GL copy go. The id stays valid throughout.
        EXPECT_EQ(paints, showing);
        Draw2D::ReleaseTexture(picture);
    }
    // After the second release there are no pixels to read, so this call runs the painter a third
    // time.
    EXPECT_EQ(Draw2D::TexturePixels(picture), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    EXPECT_EQ(paints, 3) << "its CPU copy went with the upload";
    Draw2D::DestroyTexture(picture);
}

TEST(GlRender, HigherDepthCamerasDrawOverLowerOnesInsideTheirViewport) {
    GlTestScene scene;
    Camera *back = nullptr, *front = nullptr;
    OPEN_OR_SKIP(scene, [&](Scene& s) {
        back = &AddCamera(s, {0, 0, 0}, {0, 0, 0}, Color::red());
        front = &AddCamera(s, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1});
        front->depth = 1;
        // The front camera covers x 80 to 160, so x = 20 shows the red camera and x = 140 the blue
        // one.
        front->rect = {0.5f, 0, 0.5f, 1};
    });
    scene.Frame();
    EXPECT_TRUE(Reddish(scene.At(20, 60)));
    EXPECT_GT(scene.At(140, 60).b, 200);
    // With depths -1 and 0 the order turns round, and the red camera's full viewport now covers
    // the blue half too.
    front->depth = -1;
    back->depth = 0;
    scene.Frame();
    EXPECT_TRUE(Reddish(scene.At(140, 60))) << "the full-screen camera now draws last";
}

TEST(GlRender, AnEnabledOutlineRimsItsObjectInItsColour) {
    GlTestScene scene;
    Outline* outline = nullptr;
    OPEN_OR_SKIP(scene, [&](Scene& s) {
        AddCamera(s, {0, 0, 0}, {0, 0, 0});
        auto& box = AddBox(s, {0, 0, 4}, {0.5f, 0.5f, 0.5f, 1});
        outline = &box.gameObject().AddComponent<Outline>();
        outline->color = {0, 1, 0, 1};
        outline->width = 0.1f;
        // Switched off at first, so the first frame gives the plain colours that the outlined
        // frame is compared with.
        outline->SetEnabled(false);
    });
    auto rimPixels = [&] {
        int green = 0;
        // Scans the middle row from the centre to the right border, crossing the box's right rim.
        // The grey box itself never counts, as its red is as strong as its green.
        for (int x = 80; x < 160; ++x) {
            const auto p = scene.At(x, 60);
            green += p.g > 200 && p.r < 60;
        }
        return green;
    };
    scene.Frame();
    EXPECT_EQ(rimPixels(), 0);
    const int plain = scene.Centre().g;
    EXPECT_GT(plain, 60);
    outline->SetEnabled(true);
    scene.Frame();
    EXPECT_GT(rimPixels(), 0);
    EXPECT_NEAR(scene.Centre().g, plain, 3) << "the object itself keeps its colour";
}

TEST(GlRender, RenderersSharingAMeshAndTextureGoOutAsOneDrawCall) {
    GlTestScene scene;
    OPEN_OR_SKIP(scene, [&](Scene& s) {
        AddCamera(s, {0, 0, 0}, {0, 0, 0});
        // Lays out 20 columns by 10 rows at z = 20: box 37 is in column 17 and row 1, so it stands
        // at x = 7, y = -4.
        for (int i = 0; i < 200; ++i)
            AddBox(s, {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5, 20}, Color::white(),
                   {0.4f, 0.4f, 0.4f});
    });
    scene.Frame();
    EXPECT_EQ(scene.window->renderer().lastDrawCalls(), 2) << "one for the boxes, one for the screen pass";
}

TEST(Window, ScreenshotsArePngsOfTheLastFrameWithTheTopRowFirst) {
    GlTestScene scene;
    OPEN_OR_SKIP(scene, [&](Scene& s) { AddCamera(s, {0, 0, 0}, {0, 0, 0}); });
    // Measured from the bottom, y 110 to 120 is the top edge, so this marks the top-left corner.
    Draw2D::Quad({0, 110}, {20, 120}, Color::red());
    scene.Frame();
    // The process id keeps test runs going on at the same time from writing to one another's file.
    const auto path = std::filesystem::temp_directory_path() / ("render_tests_shot_" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(scene.window->SaveScreenshot(path.string(), error)) << error;
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes each pixel 4 bytes whatever the file holds, which the offsets
    // below rely on.
    unsigned char* png = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 120);
    // Row 2, column 2 from the top: (2 * 160 + 2) * 4 = 1288 is the red byte of that pixel.
    EXPECT_GT(png[(2 * w + 2) * 4], 200) << "top-left is red";
    EXPECT_LT(png[((h - 3) * w + 2) * 4], 20) << "bottom-left is not";
    stbi_image_free(png);
    std::filesystem::remove(path);
    EXPECT_FALSE(scene.window->SaveScreenshot("/nonexistent-dir/shot.png", error));
    EXPECT_FALSE(error.empty());
}

TEST(Window, FingersBecomeTouchesInPixelsFromTheLowerLeftAndMouseDoesWithTheTouchScheme) {
    std::string error;
    auto window = Window::Open({.width = 200, .height = 100, .visible = false, .touchScheme = true}, error);
    if (!window) GTEST_SKIP() << error;
    test_support::SceneFixture world;
    world.Load([](Scene&) {});

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as shares of the window, from the top left: 0.25 * 200 = 50
    // across, and 0.2 * 100 = 20 down, which is 80 up from the bottom.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.2f;
    SDL_PushEvent(&finger);
    world.engine.RunFrame(1.0f / 60, [&](Input& in) { window->PumpEvents(in); });
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 7);
    EXPECT_NEAR(Input::touches()[0].position.x, 50, 0.5f);
    EXPECT_NEAR(Input::touches()[0].position.y, 80, 0.5f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a tap is not also a click";

    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    // Mouse positions are in pixels from the top, so 25 down in a window 100 high is expected as a
    // touch at y = 75.
    press.button.y = 25;
    SDL_PushEvent(&press);
    world.engine.RunFrame(1.0f / 60, [&](Input& in) { window->PumpEvents(in); });
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    bool mouseTouch = false;
    // The lifted finger may still be in the list this frame, so the mouse's touch is looked up by
    // its id 0 and its phase, not by its place.
    for (const Touch& t : Input::touches())
        if (t.fingerId == 0 && t.phase == Touch::Phase::Began) mouseTouch = std::abs(t.position.y - 75) < 0.5f;
    EXPECT_TRUE(mouseTouch);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    bool open = true;
    // PumpEvents answers whether the window should stay open, and a quit event makes it false.
    world.engine.RunFrame(1.0f / 60, [&](Input& in) { open = window->PumpEvents(in); });
    EXPECT_FALSE(open);
}

TEST(Window, ASecondWindowIsRefusedWithAReason) {
    std::string error;
    auto first = Window::Open({.width = 64, .height = 64, .visible = false}, error);
    if (!first) GTEST_SKIP() << error;
    // `first` is still in scope and holds its window, which is the reason for the refusal.
    auto second = Window::Open({.width = 64, .height = 64, .visible = false}, error);
    EXPECT_EQ(second, nullptr);
    EXPECT_FALSE(error.empty());
}

namespace {
// The display's picture settings are the process's; each test leaves them as it found them.
struct DisplayDefaults {
    // A destructor also runs when a failed ASSERT or a skip returns early. Declared first in a
    // test, it runs last, after the scene has closed. Both settings go back to 1.
    ~DisplayDefaults() {
        Display::gamma = 1;
        Display::renderScale = 1;
    }
};
}  // namespace

TEST(GlRender, TheBrightnessCurveLiftsOrDeepensTheWholeFinishedFrame) {
    DisplayDefaults restore;
    GlTestScene scene;
    OPEN_OR_SKIP(scene, [&](Scene& s) { AddCamera(s, {0, 0, 0}, {0, 0, 0}, {0.25f, 0.25f, 0.25f, 1}); });
    // The curve works on the frame as the tone curve and the sRGB step left it.
    Display::gamma = 1;
    scene.Frame();
    const double plain = scene.Centre().g / 255.0;
    // Black and white do not move under a power curve, so the sample must lie well between them
    // for a change to show.
    ASSERT_GT(plain, 0.1);
    ASSERT_LT(plain, 0.9);
    for (float gamma : {1.0f, 2.0f, 0.5f}) {
        Display::gamma = gamma;
        scene.Frame();
        // For a plain value of 0.5, gamma 2 gives 0.5 ^ 0.5 = 0.71, or about 180, and gamma 0.5
        // gives 0.5 ^ 2 = 0.25, or about 64. Gamma 1 changes nothing.
        EXPECT_NEAR(scene.Centre().g, 255 * std::pow(plain, 1 / gamma), 2.5) << gamma;
        // The widgets go through the same curve, which keeps white white.
        Draw2D::Quad({0, 0}, {10, 10}, Color::white());
        scene.Frame();
        EXPECT_GE(scene.At(5, 5).g, 254) << gamma;
    }
}

TEST(GlRender, AFrameDrawnStraightIntoTheWindowIsTheFrameKeptInABufferOfItsOwn) {
    DisplayDefaults restore;
    for (float gamma : {1.0f, 2.0f}) {
        std::vector<std::uint8_t> frames[2];
        for (bool keep : {true, false}) {
            // Made anew in each round, so one window is closed before the next opens, and both
            // draw the same scene from the start.
            GlTestScene scene;
            scene.keepFrame = keep;
            OPEN_OR_SKIP(scene, [&](Scene& s) {
                AddCamera(s, {0, 0, 0}, {0, 0, 0}, {0.3f, 0.5f, 0.7f, 1});
                AddBox(s, {0.4f, 0, 3}, Color::red());
                auto& volume = s.CreateObject("Volume").AddComponent<PostProcessVolume>();
                volume.vignette = {true, 0.6f};
                volume.chromaticAberration = {true, 1};
            });
            Display::gamma = gamma;
            const std::uint8_t picture[] = {255, 255, 0, 255, 0, 255, 255, 128};
            const TextureId texture = Draw2D::CreateTexture(2, 1, picture);
            Draw2D::Quad({10, 10}, {90, 70}, {1, 1, 1, 0.6f}, texture);
            // Overlaps the textured quad in x 60 to 90 and y 40 to 70, so the comparison also
            // covers blending and the order of the quads.
            Draw2D::Quad({60, 40}, {150, 110}, {0, 0, 0, 0.5f});
            scene.Frame();
            int w = 0, h = 0;
            // The flag is the index: slot 0 holds the frame drawn straight into the window, slot 1
            // the one kept in a buffer.
            frames[keep] = scene.window->renderer().ReadFrame(w, h);
            Draw2D::DestroyTexture(texture);
        }
        // The picture, its shading and its widgets, not an empty frame.
        std::set<std::uint32_t> colours;
        // Adding 3 to i, where subtracting it from an unsigned size could wrap round, makes the
        // loop end at once on an empty frame. Red, green and blue are packed into one number;
        // alpha is left out.
        for (std::size_t i = 0; i + 3 < frames[false].size(); i += 4)
            colours.insert(frames[false][i] << 16 | frames[false][i + 1] << 8 | frames[false][i + 2]);
        EXPECT_GT(colours.size(), 50u) << gamma;
        EXPECT_EQ(frames[false], frames[true]) << gamma;
    }
}

TEST(GlRender, AHalfRenderScaleDrawsTheSceneSmallerAndScalesItUpWhileWidgetsStaySharp) {
    DisplayDefaults restore;
    GlTestScene scene;
    OPEN_OR_SKIP(scene, [&](Scene& s) {
        AddCamera(s, {0, 0, 0}, {0, 0, 0});
        AddBox(s, {0, 0, 3}, Color::red());
    });
    // Half of 160 by 120 is 80 by 60, so one scene pixel covers two by two in the finished frame.
    Display::renderScale = 0.5f;
    scene.Frame();
    EXPECT_TRUE(Reddish(scene.Centre())) << "the scene still fills the frame";
    EXPECT_LT(scene.At(2, 2).r, 20);
    // Covers column 40 alone. Drawn at half scale, columns 40 and 41 would share a pixel and the
    // line would spill into 41.
    Draw2D::Quad({40, 0}, {41, 120}, Color::white());
    scene.Frame();
    EXPECT_GE(scene.At(40, 10).g, 254);
    EXPECT_LT(scene.At(41, 10).g, 20) << "a one-pixel line of a widget is one pixel wide";
}
