/*
 * Paints a blood overlay pixel by pixel and registers it once as a texture. Coverage starts as a
 * ragged band along the frame; runs and splashes then raise it by taking the maximum, so overlaps
 * do not push it past 1. That coverage sets both opacity and shade. Positions come from hashed
 * fixed indices, so the same size gives the same picture.
 */
#include "content/textures/BloodScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/Draw2D.h"

namespace content {

namespace {

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    return x ^ (x >> 16);
}

float Random01(std::uint32_t i) { return static_cast<float>(Hash(i) & 0xffffff) / 16777215.0f; }

// Smooth noise along one axis, for ragged edges and uneven runs.
float Wobble(float t, std::uint32_t seed) {
    // With t = 0.1, x is 2.3: the values at points 2 and 3 are blended with s = 0.216. The curve
    // of s is flat at both points, so no kinks show.
    const float x = t * 23;
    const int i = static_cast<int>(std::floor(x));
    const float f = x - static_cast<float>(i), s = f * f * (3 - 2 * f);
    const float a = Random01(seed * 977u + static_cast<std::uint32_t>(i));
    const float b = Random01(seed * 977u + static_cast<std::uint32_t>(i + 1));
    return a + (b - a) * s;
}

}  // namespace

Textures::Image BloodScreen::Paint(int width, int height) {
    width = std::max(width, 16);
    height = std::max(height, 16);
    Textures::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    constexpr int kDrops = 26;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);  // 0 at the top
            // Distance to the nearest edge, its line made ragged, so the stain soaks in from the frame.
            const float edge = std::min({u, 1 - u, v, 1 - v});
            // Coverage is full up to 0.05 from the edge and gone by 0.21; the noise pushes both
            // limits inwards by up to 0.07.
            const float ragged = edge - 0.07f * Wobble(u + v * 0.37f, 3) - 0.05f;
            float a = std::clamp(1 - ragged / 0.16f, 0.0f, 1.0f);
            // Runs from the top edge, each its own width and length.
            for (int k = 0; k < kDrops; ++k) {
                // Each property draws from its own block of 100 indices, so kDrops must stay at
                // 100 or less to keep them unrelated.
                const float cx = Random01(100 + k), w = 0.004f + 0.012f * Random01(200 + k);
                const float len = 0.12f + 0.45f * Random01(300 + k);
                const float across = std::abs(u - cx) / w;
                // Strongest along the middle line, and down to 0.4 of that at the lower tip.
                if (across < 1 && v < len) a = std::max(a, (1 - across * across) * (1 - v / len * 0.6f));
            }
            // Splashes near the corners.
            for (int k = 0; k < 6; ++k) {
                const float cx = Random01(400 + k) < 0.5f ? 0.08f * Random01(500 + k) : 1 - 0.08f * Random01(500 + k);
                const float cy = Random01(600 + k) < 0.5f ? 0.1f * Random01(700 + k) : 1 - 0.1f * Random01(700 + k);
                const float r = 0.06f + 0.08f * Random01(800 + k);
                // u is stretched by the aspect ratio, 1.78 at 256 by 144, so splashes are round in
                // pixels.
                const float d = std::hypot((u - cx) * static_cast<float>(width) / static_cast<float>(height), v - cy);
                if (d < r) a = std::max(a, 1 - d / r * 0.5f);
            }
            // Dark where it lies thick, brighter where thin.
            const float shade = 0.32f + 0.3f * (1 - a) + 0.08f * Wobble(u * 3 + v * 5, 9);
            std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // Adding 0.5 makes the truncating cast round to nearest.
            p[0] = static_cast<std::uint8_t>(std::clamp(shade, 0.0f, 1.0f) * 255 + 0.5f);
            p[1] = static_cast<std::uint8_t>(std::clamp(shade * 0.08f, 0.0f, 1.0f) * 255 + 0.5f);
            p[2] = static_cast<std::uint8_t>(std::clamp(shade * 0.06f, 0.0f, 1.0f) * 255 + 0.5f);
            p[3] = static_cast<std::uint8_t>(std::clamp(a * 0.92f, 0.0f, 1.0f) * 255 + 0.5f);
        }
    return image;
}

platform::TextureId BloodScreen::Texture() {
    static const platform::TextureId id =
        platform::Draw2D::CreatePaintedTexture(256, 144, [] { return Paint(256, 144).rgba; }, false);
    return id;
}

}  // namespace content
