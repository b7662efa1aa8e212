#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/TextureId.h"

namespace platform {

// Surface look of a renderer. Roughness 1 is fully matte; lower values add a tighter highlight.
struct Material {
    Color color = Color::white();
    TextureId texture = 0;
    Vector2 textureScale = {1, 1};  // repeats per unit of the mesh's texture coordinates
    float roughness = 0.8f;
    Color emission = Color::black();  // glows without light (lamp shades, screens)
    float rim = 0;  // a cold light round the silhouette, whatever the lamps do: picks a figure out of the dark
};

}  // namespace platform
