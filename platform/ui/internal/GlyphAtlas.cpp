/*
 * Packs glyph bitmaps into rows on a lazily created texture and remembers where each one went.
 * Ensure adds a glyph at the cursor formed by penX_, rowY_ and rowHeight_, Find looks it up for
 * drawing, and Reset empties everything once Ensure has refused. Entry pointers and texture
 * coordinates hold only until that Reset.
 */
#include "platform/ui/internal/GlyphAtlas.h"

#include <algorithm>
#include <vector>

#include "platform/render/Draw2D.h"

namespace platform {

namespace {
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(int size, int maxSize) : size_(size), maxSize_(std::max(size, maxSize)) {}

GlyphAtlas::~GlyphAtlas() {
    if (texture_) Draw2D::DestroyTexture(texture_);
}

const GlyphAtlas::Entry* GlyphAtlas::Find(int glyph, int size) const {
    auto it = entries_.find(KeyOf(glyph, size));
    return it == entries_.end() ? nullptr : &it->second;
}

bool GlyphAtlas::Ensure(const Font& font, int glyph, int size) {
    const std::uint64_t key = KeyOf(glyph, size);
    if (entries_.count(key)) return true;
    Entry entry;
    entry.box = font.GlyphBox(glyph, static_cast<float>(size));
    const int w = entry.box.width(), h = entry.box.height();
    if (w <= 0 || h <= 0) {  // a space: advances the pen, draws nothing
        entries_.emplace(key, entry);
        return true;
    }
    // Works on copies of the cursor, so a refusal below leaves the current row usable for smaller
    // glyphs.
    int x = penX_, y = rowY_;
    if (x + w + kPadding > size_) {
        x = kPadding;
        // On a 512 atlas with the pen at 500, a glyph 20 wide moves to x 1; a row at 1 of height
        // 18 puts it at y 20.
        y = rowY_ + rowHeight_ + kPadding;
    }
    if (y + h + kPadding > size_ || x + w + kPadding > size_) return false;
    // Glyphs are drawn at the pixel size they were rasterised at.
    if (!texture_) texture_ = Draw2D::CreateTexture(size_, size_, nullptr, false);

    std::vector<unsigned char> coverage(static_cast<std::size_t>(w) * h);
    font.Rasterise(glyph, static_cast<float>(size), coverage.data(), w, h, w);
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    // Colour stays white and only alpha varies, so the quad's colour decides the text colour.
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    Draw2D::UpdateTexture(texture_, x, y, w, h, rgba.data());

    // Texture rows run from the top while v runs from the bottom.
    const float side = static_cast<float>(size_);
    // uvMin is the glyph's bottom edge: y 1 and height 15 on a 512 side give v 1 - 16/512 =
    // 0.96875.
    entry.uvMin = {static_cast<float>(x) / side, 1 - static_cast<float>(y + h) / side};
    entry.uvMax = {static_cast<float>(x + w) / side, 1 - static_cast<float>(y) / side};
    entries_.emplace(key, entry);

    if (y != rowY_) {
        rowY_ = y;
        rowHeight_ = 0;
    }
    penX_ = x + w + kPadding;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

void GlyphAtlas::Reset(bool grow) {
    entries_.clear();
    penX_ = rowY_ = kPadding;
    rowHeight_ = 0;
    if (texture_) Draw2D::DestroyTexture(texture_);
    // A zero id makes the next Ensure create a texture, by then at the new size.
    texture_ = 0;
    if (grow && size_ * 2 <= maxSize_) size_ *= 2;
}

}  // namespace platform
