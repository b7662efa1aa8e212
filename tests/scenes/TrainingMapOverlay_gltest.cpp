#include <gtest/gtest.h>

#include "content/meshes/Meshes.h"
#include "hunter/Crone_AI.h"
#include "menus/Map.h"
#include "noise/SoundFloor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "render/GlTestScene.h"
#include "scenes/HouseTraining.h"

namespace {

using platform::GameObject;

// A grey floor under a map camera 3 m up, its texture shown over the whole window; Crone stands in the middle
// facing +z, which the map shows upwards.
struct MapWorld {
    platform::Camera* map = nullptr;
    platform::Camera* eye = nullptr;
    void Build(platform::Scene& s) {
        auto& floor = s.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.05f, 0});
        floor.transform().SetLocalScale({40, 0.1f, 40});
        floor.AddComponent<platform::MeshRenderer>(content::Meshes::Box(),
                                                   platform::Material{.color = {0.4f, 0.4f, 0.4f, 1}, .roughness = 1});
        auto& crone = s.CreateObject("Crone");
        crone.AddComponent<hunter::Crone_AI>().SetEnabled(false);  // stands; only her tuning is read

        auto& above = s.CreateObject("MapCamera");
        above.transform().SetPosition({0, 3, 0});
        above.transform().SetEulerAngles({90, 0, 0});
        map = &above.AddComponent<platform::Camera>();
        map->orthographic = true;
        map->orthographicSize = 5;
        map->cullingMask = 1;  // the floor's layer; the marks' layer is added for it
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<platform::Canvas>();
        auto& picture = s.CreateObject("MiniMap", &canvas.transform());
        picture.AddComponent<platform::RectTransform>().SetStretch();
        auto& feed = s.CreateObject("Feed").AddComponent<menus::Map>();
        feed.TargetCam = map;
        feed.MiniMap = &picture.AddComponent<platform::RawImage>();

        // Another view of the same floor, which must not show the marks.
        auto& player = s.CreateObject("PlayerEye");
        player.transform().SetPosition({0, 5, 0});
        eye = &player.AddComponent<platform::Camera>();
        eye->rect = {0, 0, 0, 0};
        scenes::AddTrainingMapMarks(s, crone.GetComponent<hunter::Crone_AI>(), map);
    }
};

bool Reddish(GlTestScene::Pixel p) { return p.r > 90 && p.g * 3 < p.r && p.b * 3 < p.r; }
bool Grey(GlTestScene::Pixel p) { return std::abs(p.r - p.g) < 20 && std::abs(p.g - p.b) < 20 && p.r > 40; }

TEST(TrainingMapOverlay, TheMinimapShowsHerViewConeAheadOfHerAndNotBehind) {
    GlTestScene scene;
    MapWorld world;
    OPEN_OR_SKIP(scene, [&](platform::Scene& s) { world.Build(s); }, 160, 160);
    for (int i = 0; i < 3; ++i) scene.Frame();
    const GlTestScene::Pixel ahead = scene.At(80, 120), behind = scene.At(80, 40), wide = scene.At(20, 110),
                             outside = scene.At(30, 30);
    EXPECT_TRUE(Reddish(ahead)) << ahead.r << " " << ahead.g << " " << ahead.b;
    EXPECT_TRUE(Reddish(wide)) << "her cone is 150 degrees wide: " << wide.r << " " << wide.g << " " << wide.b;
    EXPECT_TRUE(Grey(behind)) << behind.r << " " << behind.g << " " << behind.b;
    EXPECT_TRUE(Grey(outside)) << outside.r << " " << outside.g << " " << outside.b;
    EXPECT_FALSE(world.eye->cullingMask & world.map->cullingMask & ~1) << "only the map draws the marks";

    // A creak 3 m behind her spreads a ring to its reach (4 m, as she hears the whole house) and then goes.
    noise::SoundFloor::OnSoundPlayed.Raise({0, 0, -3});
    for (int i = 0; i < 48; ++i) scene.Frame();
    const GlTestScene::Pixel onRing = scene.At(80 + 59, 80 - 48), inside = scene.At(80 + 20, 80 - 48);
    EXPECT_TRUE(onRing.r > 200 && onRing.g > 120 && onRing.b < 100) << onRing.r << " " << onRing.g << " " << onRing.b;
    EXPECT_TRUE(Grey(inside)) << "a ring, not a disc";
    for (int i = 0; i < 60; ++i) scene.Frame();
    EXPECT_TRUE(Grey(scene.At(80 + 59, 80 - 48))) << "gone after its time";
}

}  // namespace
