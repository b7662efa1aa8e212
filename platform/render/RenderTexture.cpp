/*
 * Pairs a texture id, fixed for the object's life, with GL objects attached later. The registry
 * entry holds 0 until AttachGl supplies a colour texture, and again after ForgetGl.
 */
#include "platform/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/internal/GlContext.h"
#include "platform/render/internal/TextureRegistry.h"

namespace platform {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depthBits_(depthBits),
      id_(TextureRegistry::Instance().AddExternal(width_, height_, 0)) {
    GlContext::Track(*this);
}

RenderTexture::~RenderTexture() {
    GlContext::Untrack(*this);
    // Must precede Destroy, since releasing still writes to the registry entry of id_.
    ReleaseGl();
    TextureRegistry::Instance().Destroy(id_);
}

void RenderTexture::AttachGl(unsigned framebuffer, unsigned colour, unsigned depth) {
    // The previous objects go first; from here on this object owns the new names.
    ReleaseGl();
    framebuffer_ = framebuffer;
    colour_ = colour;
    depth_ = depth;
    TextureRegistry::Instance().SetExternal(id_, colour);
}

void RenderTexture::ForgetGl() {
    framebuffer_ = colour_ = depth_ = 0;
    TextureRegistry::Instance().SetExternal(id_, 0);
}

void RenderTexture::ReleaseGl() {
    // Deleting needs a current context.
    if (!framebuffer_ || !GlContext::current()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    ForgetGl();
}

}  // namespace platform
