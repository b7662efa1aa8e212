/*
 * Links GL object lifetimes to the context: when it stops being current, the listed render
 * textures and the texture registry forget their GL names.
 */
#include "platform/render/internal/GlContext.h"

#include <algorithm>

#include "platform/render/RenderTexture.h"
#include "platform/render/internal/TextureRegistry.h"

namespace platform {

// Built on first use, so tracking works whatever the order of static initialisation.
std::vector<RenderTexture*>& GlContext::targets() {
    static std::vector<RenderTexture*> list;
    return list;
}

void GlContext::SetCurrent(bool current) {
    if (current_ && !current) {
        for (RenderTexture* t : targets()) t->ForgetGl();
        TextureRegistry::Instance().ForgetGl();
    }
    current_ = current;
}

void GlContext::Track(RenderTexture& target) { targets().push_back(&target); }

void GlContext::Untrack(RenderTexture& target) { std::erase(targets(), &target); }

}  // namespace platform
