#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/TextureId.h"

namespace content {

// The house's surfaces, painted by code: square, seamlessly tiling RGBA8 images (rows from the top),
// and the soft shadow laid under figures.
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
    static Image Brick(int size);   // the cellar's walls
    static Image Damask(int size);  // the bedrooms' and the living room's paper
    // Black, opaque in the middle and fading to clear at the rim: the soft shadow under a figure.
    static Image Blob(int size);

    // Each registered for drawing and painted only for that (ahead, on the background thread, in a windowed
    // run); the same id every call.
    static platform::TextureId WoodPlanksTexture();
    static platform::TextureId WallpaperTexture();
    static platform::TextureId TilesTexture();
    static platform::TextureId PlasterTexture();
    static platform::TextureId BrickTexture();
    static platform::TextureId DamaskTexture();
    static platform::TextureId BlobTexture();
};

}  // namespace content
