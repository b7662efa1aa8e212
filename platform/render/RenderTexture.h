#pragma once

#include "platform/render/TextureId.h"

namespace platform {

// An off-screen colour target (RGBA8 with a depth buffer) that a camera draws into and widgets show through its
// TextureId. The GL objects are made on first use by the renderer and released with this object.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits = 16);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }
    TextureId textureId() const { return id_; }

    // Renderer side.
    unsigned framebuffer() const { return framebuffer_; }
    void AttachGl(unsigned framebuffer, unsigned colour, unsigned depth);
    // The context is gone: names are stale and must not be deleted.
    void ForgetGl();

private:
    void ReleaseGl();
    int width_, height_, depthBits_;
    TextureId id_;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace platform
