/*
 * Generates tiling surface images and a soft dark blob from formulas. Paint calls a colour
 * function at each pixel centre, with u and v between 0 and 1; the surfaces build the colour from
 * hashed noise and waves that repeat a whole number of times, so opposite edges meet. The texture
 * getters give Draw2D a function to paint with and keep the id in a static, so each registers once
 * however often it is called.
 */
#include "content/textures/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/core/Color.h"
#include "platform/render/Draw2D.h"

namespace content {

namespace {

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Random01(int x, int y, std::uint32_t seed) { return static_cast<float>(Hash(x, y, seed) & 0xffffff) / 16777215.0f; }

// Value noise on a lattice of `cells` per side that wraps, so the texture tiles without a seam.
float Noise(float u, float v, int cells, std::uint32_t seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // Lattice points are taken modulo cells: with 4 cells, point 4 reads point 0 again, so the
    // right edge meets the left. Adding cells before the second modulo handles negative indices.
    auto at = [&](int i, int j) { return Random01(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    // Smoothstep weights, flat at the lattice points, keep the grid from showing as creases.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

float Fractal(float u, float v, int cells, std::uint32_t seed) {
    float sum = 0, amplitude = 0.5f;
    for (int octave = 0; octave < 4; ++octave, cells *= 2, amplitude *= 0.5f) sum += Noise(u, v, cells, seed + octave) * amplitude;
    return sum / 0.9375f;
}

template <class F>
Textures::Image Paint(int size, F&& colourAt) {
    size = std::max(size, 8);
    Textures::Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            const platform::Color c = colourAt(u, v);
            std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
            p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
            p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
            p[3] = 255;
        }
    return image;
}

platform::Color Scaled(platform::Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

// size must be at least 8: Paint would raise a smaller one and return more pixels than the texture
// is declared with.
platform::TextureId Register(int size, Textures::Image (*paint)(int)) {
    return platform::Draw2D::CreatePaintedTexture(size, size, [size, paint] { return paint(size).rgba; });
}

}  // namespace

Textures::Image Textures::WoodPlanks(int size) {
    constexpr int kPlanks = 4;
    return Paint(size, [](float u, float v) {
        const int plank = static_cast<int>(u * kPlanks);
        const float across = u * kPlanks - static_cast<float>(plank);
        // Each plank is cut at its own length offset, so the butt joints do not line up.
        const float along = v + Random01(plank, 0, 7);
        // The joint lies where along crosses a whole number: an offset of 0.3 puts it at v = 0.7.
        // v adds exactly 1 over the image, so the offset does not break the tiling.
        const float joint = along - std::floor(along);
        const float grain = std::sin((across * 9 + Fractal(u, along, 4, 11 + plank) * 6) * std::numbers::pi_v<float>);
        float k = 0.75f + 0.12f * grain + 0.25f * (Random01(plank, 1, 5) - 0.5f);
        if (across < 0.04f || across > 0.96f || joint < 0.01f) k *= 0.35f;  // gaps between boards
        return Scaled({0.42f, 0.27f, 0.15f, 1}, k);
    });
}

Textures::Image Textures::Wallpaper(int size) {
    return Paint(size, [](float u, float v) {
        constexpr float kTau = 2 * std::numbers::pi_v<float>;
        const float stripe = 0.5f + 0.5f * std::cos(u * kTau * 6);
        // The base runs from 0 to 1, and the sixth power leaves only small spots: 0.5 drops to
        // about 0.016.
        const float motif = std::pow(0.5f + 0.25f * (std::cos(u * kTau * 6) + std::cos(v * kTau * 6)), 6.0f);
        const float stain = Fractal(u, v, 3, 23);
        const float k = (0.8f + 0.1f * stripe + 0.25f * motif) * (0.7f + 0.35f * stain);
        return Scaled({0.45f, 0.42f, 0.30f, 1}, k);
    });
}

Textures::Image Textures::Tiles(int size) {
    constexpr int kTiles = 4;
    return Paint(size, [](float u, float v) {
        const float tu = u * kTiles, tv = v * kTiles;
        const int i = static_cast<int>(tu), j = static_cast<int>(tv);
        const float fu = tu - static_cast<float>(i), fv = tv - static_cast<float>(j);
        const bool grout = fu < 0.05f || fv < 0.05f;
        // Four tiles a side, an even number, let the chequer carry on across the seam: column 3 is
        // the opposite of column 0.
        const bool dark = (i + j) % 2 == 1;
        const float dirt = Fractal(u, v, 4, 31);
        if (grout) return Scaled({0.30f, 0.29f, 0.26f, 1}, 0.7f + 0.3f * dirt);
        const platform::Color base = dark ? platform::Color{0.18f, 0.22f, 0.24f, 1} : platform::Color{0.70f, 0.70f, 0.64f, 1};
        return Scaled(base, 0.85f + 0.2f * dirt + 0.06f * Random01(i, j, 3));
    });
}

Textures::Image Textures::Plaster(int size) {
    return Paint(size, [](float u, float v) {
        const float n = Fractal(u, v, 6, 41);
        // Cracks follow the line where a second noise passes through 0.5, which gives thin
        // wandering curves; raising 0.008 thickens them.
        const float crack = std::abs(Fractal(u, v, 3, 43) - 0.5f) < 0.008f ? 0.6f : 1.0f;
        return Scaled({0.62f, 0.60f, 0.55f, 1}, (0.8f + 0.25f * n) * crack);
    });
}

Textures::Image Textures::Brick(int size) {
    constexpr int kRows = 8, kColumns = 4;
    return Paint(size, [](float u, float v) {
        const int row = static_cast<int>(v * kRows);
        // Every other course is set half a brick along.
        const float along = u * kColumns + (row % 2 ? 0.5f : 0.0f);
        // On shifted rows along nears 4.5 at the right edge. The modulo turns column 4 into 0, so
        // the two halves of the brick cut by the seam share one shade.
        const int column = static_cast<int>(along) % kColumns;
        const float fu = along - std::floor(along), fv = v * kRows - static_cast<float>(row);
        const float damp = Fractal(u, v, 3, 53);
        // A brick is twice as wide as it is high, so 0.05 of its width and 0.1 of its height give
        // joints equally thick, 3.2 pixels at size 256.
        if (fu < 0.05f || fv < 0.1f) return Scaled({0.36f, 0.34f, 0.3f, 1}, 0.6f + 0.3f * damp);  // mortar
        const float brick = 0.7f + 0.3f * Random01(column, row, 51);
        const float pits = 0.85f + 0.25f * Fractal(u, v, 16, 57);
        return Scaled({0.46f, 0.27f, 0.2f, 1}, brick * pits * (0.65f + 0.45f * damp));
    });
}

Textures::Image Textures::Damask(int size) {
    return Paint(size, [](float u, float v) {
        constexpr float kTau = 2 * std::numbers::pi_v<float>;
        // Diamonds of a flower on a plain ground, faded unevenly and stained below.
        const float a = std::cos((u + v) * kTau * 4), b = std::cos((u - v) * kTau * 4);
        // The low power lifts middling values, 0.5 to about 0.81, so what shows is thin dark lines
        // where a or b passes zero. Without abs, a negative product would give NaN.
        const float lattice = std::pow(std::abs(a * b), 0.3f);
        // Two negative cosines also multiply to a positive value, so flowers sit on the grid
        // points and again midway between them diagonally.
        const float flower = std::pow(std::max(0.0f, std::cos(u * kTau * 4) * std::cos(v * kTau * 4)), 3.0f);
        const float fade = Fractal(u, v, 3, 61);
        const float k = (0.7f + 0.15f * lattice + 0.35f * flower) * (0.65f + 0.4f * fade);
        return Scaled({0.5f, 0.46f, 0.4f, 1}, k);
    });
}

Textures::Image Textures::Blob(int size) {
    Image image = Paint(size, [](float, float) { return platform::Color::black(); });
    // Paint has set alpha to 255 throughout; this pass replaces it. It goes by the image's own
    // dimensions, since Paint may have raised size.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float u = (x + 0.5f) / image.width * 2 - 1, v = (y + 0.5f) / image.height * 2 - 1;
            const float fade = std::clamp(1 - (u * u + v * v), 0.0f, 1.0f);
            // Squaring makes the fade level out at the rim: alpha is near 255 in the centre, about
            // 143 at half the radius and 0 from the rim out to the corners.
            image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] =
                static_cast<std::uint8_t>(fade * fade * 255 + 0.5f);
        }
    return image;
}

platform::TextureId Textures::BlobTexture() {
    static const platform::TextureId id = Register(64, Blob);
    return id;
}

platform::TextureId Textures::BrickTexture() {
    static const platform::TextureId id = Register(256, Brick);
    return id;
}

platform::TextureId Textures::DamaskTexture() {
    static const platform::TextureId id = Register(256, Damask);
    return id;
}

// At 256 a board is 64 pixels wide and the dark gap between two boards about 5.
platform::TextureId Textures::WoodPlanksTexture() {
    static const platform::TextureId id = Register(256, WoodPlanks);
    return id;
}

platform::TextureId Textures::WallpaperTexture() {
    static const platform::TextureId id = Register(256, Wallpaper);
    return id;
}

platform::TextureId Textures::TilesTexture() {
    static const platform::TextureId id = Register(256, Tiles);
    return id;
}

// At 256 the finest octave of the mottling, 48 cells a side, still has about five pixels to a
// cell.
platform::TextureId Textures::PlasterTexture() {
    static const platform::TextureId id = Register(256, Plaster);
    return id;
}

}  // namespace content
