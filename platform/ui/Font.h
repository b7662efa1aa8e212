#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The first face of a TrueType font or collection, read through FreeType, which checks every table and
// glyph it reads: a damaged file is refused, or the glyphs it cannot read count as missing. Sizes are
// pixels per em.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // nullptr when the file cannot be read or holds no usable face.
    static std::shared_ptr<const Font> Open(const std::string& path);
    // The first font that opens among $CRONEHOUSE_FONT and the usual places of a CJK font.
    static std::vector<std::string> DefaultSearchPaths();

    const std::string& path() const { return path_; }
    // 0 when the font has no glyph for the character, or one it cannot read.
    int GlyphIndex(char32_t codePoint) const;
    float Ascent(float size) const;
    float LineHeight(float size) const;
    float Advance(int glyph, float size) const;

    // The glyph's bitmap bounds relative to the pen on the baseline, y growing downwards as stored.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int width() const { return x1 - x0; }
        int height() const { return y1 - y0; }
    };
    Box GlyphBox(int glyph, float size) const;
    // Coverage, one byte a pixel, rows from the top.
    void Rasterise(int glyph, float size, unsigned char* out, int width, int height, int stride) const;

private:
    struct Face;
    Font();
    float Scale(float size) const;
    // Leaves the glyph's coverage in the face's slot; false when it cannot be drawn at that size.
    bool Render(int glyph, float size) const;

    std::string path_;
    std::unique_ptr<Face> face_;
};

}  // namespace platform
