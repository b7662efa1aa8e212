#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/TextureId.h"

namespace content {

// The house's surfaces, painted by code at start: square, seamlessly tiling RGBA8 images (rows from the top).
class Textures {
public:
    struct Image {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };

    static Image WoodPlanks(int size);
    static Image Wallpaper(int size);
    static Image Tiles(int size);
    static Image Plaster(int size);

    // Each painted once per run and registered for drawing; the same id every call.
    static platform::TextureId WoodPlanksTexture();
    static platform::TextureId WallpaperTexture();
    static platform::TextureId TilesTexture();
    static platform::TextureId PlasterTexture();
};

}  // namespace content
