#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/TextureId.h"

namespace platform {

// Screen-space quads for widgets, drawn after the 3D scene in submission order. Positions are screen pixels with
// the origin at the lower left. Texture coordinates (0, 0) are the image's lower-left corner and (1, 1) its
// upper-right one, for pictures and render textures alike, so the default range shows an image upright.
// Textures can be read back (rows from the top): headless from their CPU copy; once drawn in a window, which then
// holds them alone, from the GPU. A painted one keeps its painting instead, and is painted only for drawing or
// reading back.
class Draw2D {
public:
    // A picture only ever drawn at its own size or larger (a screen overlay, glyphs) needs no mipmaps.
    static TextureId CreateTexture(int width, int height, const std::uint8_t* rgba, bool mipmapped = true);
    // `paint` gives width x height RGBA8 pixels, rows from the top, the same every time it is called.
    static TextureId CreatePaintedTexture(int width, int height, std::function<std::vector<std::uint8_t>()> paint,
                                          bool mipmapped = true);
    // A painted texture lets go of its GL copy; drawn again, it is painted again.
    static void ReleaseTexture(TextureId id);
    static void UpdateTexture(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba);
    static void DestroyTexture(TextureId id);

    static void Quad(Vector2 min, Vector2 max, Color color, TextureId texture = 0, Vector2 uvMin = {0, 0},
                     Vector2 uvMax = {1, 1});

    struct QuadRecord {
        Vector2 min, max;
        Color color;
        TextureId texture;
        Vector2 uvMin, uvMax;
    };
    // This frame's quads, also headless; the renderer clears the list after drawing it.
    static const std::vector<QuadRecord>& frameQuads();

    // Size (0 x 0 for an unknown id) and CPU copy (rows from the top, RGBA8; empty for render targets).
    static bool TextureSize(TextureId id, int& width, int& height);
    static const std::vector<std::uint8_t>& TexturePixels(TextureId id);

    // Called by the renderer once the frame's quads are drawn.
    static void ClearFrame();
};

}  // namespace platform
