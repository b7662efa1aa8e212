/*
 * Checks the CPU side of Draw2D: the list of quads waiting for a frame, and the RGBA bytes kept
 * for each texture. Textures are named by nonzero ids and are created either from bytes or from a
 * painter function that runs when the pixels are wanted. The quad list and the textures are
 * reached through static calls, so each test destroys or drains what it looks at closely.
 */
#include <gtest/gtest.h>

#include "platform/render/Draw2D.h"
#include "support/SceneFixture.h"

using namespace platform;

TEST(Draw2D, KeepsTheFrameQuadsInOrderUntilTheFrameIsRendered) {
    test_support::SceneFixture world;
    world.Load([](Scene&) {});
    Draw2D::Quad({0, 0}, {10, 10}, Color::red());
    Draw2D::Quad({5, 5}, {20, 20}, Color::white(), 7, {0.25f, 0}, {0.5f, 1});
    ASSERT_EQ(Draw2D::frameQuads().size(), 2u);
    EXPECT_EQ(Draw2D::frameQuads()[0].color, Color::red());
    EXPECT_EQ(Draw2D::frameQuads()[1].texture, 7u);
    EXPECT_EQ(Draw2D::frameQuads()[1].uvMin, (Vector2{0.25f, 0}));
    world.engine.RunFrame(1.0f / 60);
    EXPECT_TRUE(Draw2D::frameQuads().empty());
}

TEST(Draw2D, TexturesKeepACpuCopyThatUpdatesAreClippedTo) {
    const std::uint8_t red[4 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    const TextureId id = Draw2D::CreateTexture(2, 2, red);
    ASSERT_NE(id, 0u);
    int w = 0, h = 0;
    ASSERT_TRUE(Draw2D::TextureSize(id, w, h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);

    // A 2 x 2 patch at (1, 1) only reaches the lower-right pixel; the rest falls outside and is dropped.
    const std::uint8_t green[4 * 4] = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    Draw2D::UpdateTexture(id, 1, 1, 2, 2, green);
    const auto& pixels = Draw2D::TexturePixels(id);
    ASSERT_EQ(pixels.size(), 16u);
    EXPECT_EQ(pixels[0], 255);        // (0, 0) still red
    // Pixel (1, 1) of a texture 2 wide is number 1 * 2 + 1 = 3, at four bytes a pixel, and + 1
    // picks its green byte.
    EXPECT_EQ(pixels[3 * 4 + 1], 255);  // (1, 1) green
    EXPECT_EQ(pixels[3 * 4 + 0], 0);
    Draw2D::UpdateTexture(id, -5, -5, 2, 2, green);  // wholly outside: no change, no crash
    EXPECT_EQ(pixels[0], 255);

    // Null pixels still give a texture of full size: 3 * 1 * 4 = 12 bytes.
    const TextureId blank = Draw2D::CreateTexture(3, 1, nullptr);
    EXPECT_EQ(Draw2D::TexturePixels(blank).size(), 12u);

    Draw2D::DestroyTexture(id);
    EXPECT_FALSE(Draw2D::TextureSize(id, w, h));
    EXPECT_TRUE(Draw2D::TexturePixels(id).empty());
    Draw2D::UpdateTexture(id, 0, 0, 2, 2, green);  // stale id: ignored
    EXPECT_NE(Draw2D::CreateTexture(1, 1, red), id) << "ids are not reused";
    EXPECT_EQ(Draw2D::CreateTexture(0, 4, nullptr), 0u) << "an empty texture is refused";
}

TEST(Draw2D, APaintedTextureIsPaintedOnlyOnceReadAndAPatchOnItStays) {
    int paints = 0;
    const TextureId id = Draw2D::CreatePaintedTexture(2, 1, [&paints] {
        ++paints;
        return std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255};
    });
    ASSERT_NE(id, 0u);
    int w = 0, h = 0;
    ASSERT_TRUE(Draw2D::TextureSize(id, w, h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(paints, 0) << "nothing drew or read it yet";
    // This first read runs the painter; the read after it uses the kept bytes, so the count stops
    // at 1.
    EXPECT_EQ(Draw2D::TexturePixels(id), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    EXPECT_EQ(Draw2D::TexturePixels(id).size(), 8u);
    EXPECT_EQ(paints, 1);

    const std::uint8_t green[4] = {0, 255, 0, 255};
    // The patch lands in the painted copy. Running the painter again would bring the blue pixel
    // back, which is why the count is checked once more below.
    Draw2D::UpdateTexture(id, 1, 0, 1, 1, green);
    EXPECT_EQ(Draw2D::TexturePixels(id), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
    EXPECT_EQ(paints, 1);
    Draw2D::DestroyTexture(id);
    // No height means no pixels, so the answer is id 0, as for a plain texture.
    EXPECT_EQ(Draw2D::CreatePaintedTexture(3, 0, [] { return std::vector<std::uint8_t>(); }), 0u);
}
