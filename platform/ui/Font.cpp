#include "platform/ui/Font.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace platform {

Font::~Font() = default;

std::shared_ptr<const Font> Font::Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    font->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (font->bytes_.empty()) return nullptr;
    // A .ttc holds several faces; the offset of the first one is not 0.
    const int offset = stbtt_GetFontOffsetForIndex(font->bytes_.data(), 0);
    if (offset < 0) return nullptr;
    font->info_ = std::make_unique<stbtt_fontinfo>();
    if (!stbtt_InitFont(font->info_.get(), font->bytes_.data(), offset)) return nullptr;
    stbtt_GetFontVMetrics(font->info_.get(), &font->ascent_, &font->descent_, &font->lineGap_);
    return font;
}

std::vector<std::string> Font::DefaultSearchPaths() {
    std::vector<std::string> paths;
    if (const char* own = std::getenv("CRONEHOUSE_FONT"); own && *own) paths.emplace_back(own);
    for (const char* p : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                          "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
                          "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                          "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                          "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"})
        paths.emplace_back(p);
    return paths;
}

float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(info_.get(), size); }

int Font::GlyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint));
}

float Font::Ascent(float size) const { return static_cast<float>(ascent_) * Scale(size); }

float Font::LineHeight(float size) const {
    return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(size);
}

float Font::Advance(int glyph, float size) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
    return static_cast<float>(advance) * Scale(size);
}

Font::Box Font::GlyphBox(int glyph, float size) const {
    Box box;
    const float s = Scale(size);
    stbtt_GetGlyphBitmapBox(info_.get(), glyph, s, s, &box.x0, &box.y0, &box.x1, &box.y1);
    return box;
}

void Font::Rasterise(int glyph, float size, unsigned char* out, int width, int height, int stride) const {
    const float s = Scale(size);
    stbtt_MakeGlyphBitmap(info_.get(), out, width, height, stride, s, s, glyph);
}

}  // namespace platform
