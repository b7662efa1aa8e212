#pragma once

#include "content/textures/Textures.h"

namespace content {

// The capture's full-screen overlay: blood splashed and running in from the
// edges, thick at the corners, the middle left clear. RGBA8, rows from the top,
// opacity in the alpha channel.
class BloodScreen {
public:
    static Textures::Image Paint(int width, int height);
    // Registered for drawing and painted only for that; the same id every call.
    static platform::TextureId Texture();
};

}  // namespace content
