#include "platform/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace platform {

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Whether each glyph's outline loads, learnt on first use: a damaged file can map a character to
    // a glyph whose data is cut off or garbled, and that character is then drawn as missing.
    enum class Check : std::uint8_t { Unknown, Readable, Broken };
    std::vector<Check> glyphs;
    // The glyph and size last drawn into the slot, so that the box and the coverage share one render.
    int renderedGlyph = -1;
    FT_F26Dot6 renderedSize = 0;
    bool rendered = false;

    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Font::Font() : face_(std::make_unique<Face>()) {}
Font::~Font() = default;

std::shared_ptr<const Font> Font::Open(const std::string& path) {
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    Face& f = *font->face_;
    if (FT_Init_FreeType(&f.library)) return nullptr;
    // A collection (.ttc) holds several faces; the first is the regular one.
    if (FT_New_Face(f.library, path.c_str(), 0, &f.face)) return nullptr;
    if (!FT_IS_SCALABLE(f.face) || f.face->units_per_EM == 0 || f.face->num_glyphs <= 0) return nullptr;
    if (FT_Select_Charmap(f.face, FT_ENCODING_UNICODE)) return nullptr;
    f.glyphs.assign(static_cast<std::size_t>(f.face->num_glyphs), Face::Check::Unknown);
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

float Font::Scale(float size) const { return size / static_cast<float>(face_->face->units_per_EM); }

int Font::GlyphIndex(char32_t codePoint) const {
    const FT_UInt glyph = FT_Get_Char_Index(face_->face, codePoint);
    if (glyph == 0 || glyph >= face_->glyphs.size()) return 0;
    Face::Check& check = face_->glyphs[glyph];
    if (check == Face::Check::Unknown) {
        face_->renderedGlyph = -1;  // the load below reuses the slot
        check = FT_Load_Glyph(face_->face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) ? Face::Check::Broken
                                                                                       : Face::Check::Readable;
    }
    return check == Face::Check::Readable ? static_cast<int>(glyph) : 0;
}

float Font::Ascent(float size) const { return static_cast<float>(face_->face->ascender) * Scale(size); }

float Font::LineHeight(float size) const { return static_cast<float>(face_->face->height) * Scale(size); }

float Font::Advance(int glyph, float size) const {
    FT_Fixed advance = 0;
    face_->renderedGlyph = -1;  // a font without a quick metrics table loads the glyph into the slot
    if (FT_Get_Advance(face_->face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE, &advance)) return 0;
    return static_cast<float>(advance) * Scale(size);
}

bool Font::Render(int glyph, float size) const {
    Face& f = *face_;
    // Beyond this a single glyph's bitmap would outgrow any atlas.
    if (!(size > 0 && size <= 4096)) return false;
    const FT_F26Dot6 size26 = static_cast<FT_F26Dot6>(std::lround(size * 64));
    if (f.renderedGlyph == glyph && f.renderedSize == size26) return f.rendered;
    f.renderedGlyph = glyph;
    f.renderedSize = size26;
    f.rendered = !FT_Set_Char_Size(f.face, 0, size26, 72, 72) &&
                 !FT_Load_Glyph(f.face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) &&
                 !FT_Render_Glyph(f.face->glyph, FT_RENDER_MODE_NORMAL) &&
                 f.face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    return f.rendered;
}

Font::Box Font::GlyphBox(int glyph, float size) const {
    if (!Render(glyph, size)) return {};
    const FT_GlyphSlot slot = face_->face->glyph;
    Box box;
    box.x0 = slot->bitmap_left;
    box.y0 = -slot->bitmap_top;
    box.x1 = box.x0 + static_cast<int>(slot->bitmap.width);
    box.y1 = box.y0 + static_cast<int>(slot->bitmap.rows);
    return box;
}

void Font::Rasterise(int glyph, float size, unsigned char* out, int width, int height, int stride) const {
    for (int row = 0; row < height; ++row) std::memset(out + static_cast<std::ptrdiff_t>(row) * stride, 0, width);
    if (!Render(glyph, size)) return;
    const FT_Bitmap& bitmap = face_->face->glyph->bitmap;
    const int rows = std::min(height, static_cast<int>(bitmap.rows));
    const int columns = std::min(width, static_cast<int>(bitmap.width));
    for (int row = 0; row < rows; ++row) {
        // A negative pitch stores the rows bottom up.
        const unsigned char* source =
            bitmap.pitch >= 0 ? bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch
                              : bitmap.buffer + static_cast<std::ptrdiff_t>(bitmap.rows - 1 - row) * -bitmap.pitch;
        std::memcpy(out + static_cast<std::ptrdiff_t>(row) * stride, source, columns);
    }
}

}  // namespace platform
