/*
 * Collects coloured, optionally textured screen quads in one shared list, in call order, until the
 * renderer has drawn them and clears it. Texture calls go straight to the texture registry, so a
 * quad carries only a texture id.
 */
#include "platform/render/Draw2D.h"

#include "platform/core/Engine.h"
#include "platform/render/internal/RenderSystem.h"
#include "platform/render/internal/TextureRegistry.h"

namespace platform {

namespace {
// Built on first use, so it is ready whichever caller comes first.
std::vector<Draw2D::QuadRecord>& quads() {
    static std::vector<Draw2D::QuadRecord> list;
    return list;
}
}  // namespace

TextureId Draw2D::CreateTexture(int width, int height, const std::uint8_t* rgba, bool mipmapped) {
    return TextureRegistry::Instance().Create(width, height, rgba, mipmapped);
}

TextureId Draw2D::CreatePaintedTexture(int width, int height, std::function<std::vector<std::uint8_t>()> paint,
                                       bool mipmapped) {
    return TextureRegistry::Instance().CreatePainted(width, height, std::move(paint), mipmapped);
}

void Draw2D::ReleaseTexture(TextureId id) { TextureRegistry::Instance().Release(id); }

void Draw2D::UpdateTexture(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) {
    TextureRegistry::Instance().Update(id, x, y, width, height, rgba);
}

void Draw2D::DestroyTexture(TextureId id) { TextureRegistry::Instance().Destroy(id); }

// Only the first quad after a clear asks for the system. Without an engine the quad is still
// recorded and stays until ClearFrame().
void Draw2D::Quad(Vector2 min, Vector2 max, Color color, TextureId texture, Vector2 uvMin, Vector2 uvMax) {
    // The render system clears the list each frame, so it must exist once anything is drawn.
    if (quads().empty() && Engine::HasCurrent()) Engine::Current().System<RenderSystem>();
    quads().push_back({min, max, color, texture, uvMin, uvMax});
}

// Refers to the live list: a later Quad() may reallocate it, so don't hold iterators or element
// references across calls.
const std::vector<Draw2D::QuadRecord>& Draw2D::frameQuads() { return quads(); }

bool Draw2D::TextureSize(TextureId id, int& width, int& height) {
    const auto* entry = TextureRegistry::Instance().Find(id);
    width = entry ? entry->width : 0;
    height = entry ? entry->height : 0;
    return entry != nullptr;
}

const std::vector<std::uint8_t>& Draw2D::TexturePixels(TextureId id) { return TextureRegistry::Instance().Pixels(id); }

void Draw2D::ClearFrame() { quads().clear(); }

}  // namespace platform
