#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/core/Vector3.h"
#include "platform/render/TextureId.h"
#include "platform/ui/Font.h"

namespace platform {

// Rasterised glyphs packed on one texture (white, coverage in alpha), filled on demand and keyed by glyph
// and pixel size. Rows of glyphs are packed left to right with a pixel of padding so that filtering never
// bleeds a neighbour in. When full it refuses new glyphs; the owner resets (and may grow) it before the
// frame's quads are submitted, never while they refer to it.
class GlyphAtlas {
public:
    struct Entry {
        Font::Box box;  // relative to the pen, y downwards
        Vector2 uvMin, uvMax;
    };

    explicit GlyphAtlas(int size = 512, int maxSize = 4096);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Entry* Find(int glyph, int size) const;
    // Rasterises the glyph unless present; false when it does not fit (the atlas is then unchanged).
    bool Ensure(const Font& font, int glyph, int size);
    // Drops every glyph; doubles the side first when `grow` and the maximum allows.
    void Reset(bool grow);

    TextureId texture() const { return texture_; }
    int size() const { return size_; }
    std::size_t glyphCount() const { return entries_.size(); }

private:
    static std::uint64_t KeyOf(int glyph, int size) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(glyph)) << 16) |
               static_cast<std::uint16_t>(size);
    }

    int size_;
    int maxSize_;
    TextureId texture_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
    int penX_ = 1, rowY_ = 1, rowHeight_ = 0;
};

}  // namespace platform
