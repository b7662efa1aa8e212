/*
 * Checks that the map component links a camera to a widget through a render texture of its own,
 * and takes both links away when it is destroyed. The camera gets a pointer to the texture and the
 * widget its numeric id. The second test leaves both references unset and expects a message for
 * each.
 */
#include <gtest/gtest.h>

#include "menus/Map.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"
#include "support/SceneFixture.h"

TEST(MiniMap, ItsCameraDrawsIntoA256SquareTextureTheCornerWidgetShows) {
    test_support::SceneFixture f;
    platform::Camera* camera = nullptr;
    platform::RawImage* corner = nullptr;
    menus::Map* map = nullptr;
    f.Load([&](platform::Scene& s) {
        camera = &s.CreateObject("MapCamera").AddComponent<platform::Camera>();
        corner = &s.CreateObject("MiniMap").AddComponent<platform::RawImage>();
        map = &s.CreateObject("Map").AddComponent<menus::Map>();
        map->TargetCam = camera;
        map->MiniMap = corner;
    });
    f.Frames(1);
    const platform::RenderTexture* texture = map->renderTexture();
    // Stops the test here on null, since the lines below dereference the texture.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 256);
    EXPECT_EQ(texture->height(), 256);
    EXPECT_EQ(texture->depthBits(), 16);
    EXPECT_EQ(camera->targetTexture, texture);
    EXPECT_EQ(corner->texture, texture->textureId());
    // 0 means no texture, so the equality above would also hold if neither side had one.
    EXPECT_NE(corner->texture, 0u);

    // Only the map component is destroyed. The camera and the widget stay in the scene, so their
    // cleared links can still be read, while the texture pointer must not be used from here on.
    f.engine.scene().Destroy(*map);
    f.Frames(1);
    EXPECT_EQ(camera->targetTexture, nullptr) << "no camera draws into a texture that is gone";
    EXPECT_EQ(corner->texture, 0u);
}

TEST(MiniMap, MissingPiecesAreReported) {
    test_support::SceneFixture f;
    f.Load([](platform::Scene& s) { s.CreateObject("Map").AddComponent<menus::Map>(); });
    f.Frames(1);
    // Both messages are expected from one start, so the first gap must not keep the second from
    // being reported.
    EXPECT_TRUE(f.Logged("Map: 未指定小地图摄像机(TargetCam)"));
    EXPECT_TRUE(f.Logged("Map: 未指定显示小地图的RawImage(MiniMap)"));
}
