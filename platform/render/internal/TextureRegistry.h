#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/TextureId.h"

namespace platform {

// Owns every TextureId: the CPU copy, and the GL texture once a context exists. Uploads are lazy so that textures
// made before the window opened (or headless) still draw once GL is there.
class TextureRegistry {
public:
    struct Entry {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;  // rows from the top, RGBA8
        unsigned glTexture = 0;
        bool dirty = true;
        bool external = false;  // a render target's colour buffer, owned by the RenderTexture
    };

    static TextureRegistry& Instance();

    TextureId Create(int width, int height, const std::uint8_t* rgba);
    TextureId AddExternal(int width, int height, unsigned glTexture);
    void SetExternal(TextureId id, unsigned glTexture);
    void Update(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba);
    void Destroy(TextureId id);
    Entry* Find(TextureId id);

    // The GL name for drawing, uploading the CPU copy first when it changed. Needs a current context.
    unsigned Bind(TextureId id);
    // The context went away: GL names are stale, CPU copies stay.
    void ForgetGl();

private:
    std::unordered_map<TextureId, Entry> entries_;
    TextureId next_ = 1;
};

}  // namespace platform
