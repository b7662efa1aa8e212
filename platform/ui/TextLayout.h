#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// Places a UTF-8 text in a rectangle: lines break at newlines and, when wrapping, at the last space that
// fits or else between characters (Chinese has no spaces). Pen positions are whole screen pixels on the
// baseline. Without a font every visible character is a box.
class TextLayout {
public:
    struct Glyph {
        int glyph;      // 0: the font lacks it, drawn as a box
        Vector2 pen;    // on the baseline
        float advance;
    };

    void Build(const Font* font, float size, std::string_view text, const Rect& rect, TextAnchor anchor, bool wrap);

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    // Pen position before each code point, and one past the last: where a caret at that index stands.
    const std::vector<Vector2>& carets() const { return carets_; }
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    int lineCount() const { return lineCount_; }

private:
    struct Line {
        std::size_t begin, end;  // code point range drawn on this line
        float width;
    };
    std::vector<Glyph> glyphs_;
    std::vector<Vector2> carets_;
    std::vector<char32_t> codePoints_;
    std::vector<int> glyphIds_;
    std::vector<float> advances_;
    std::vector<Line> lines_;
    float ascent_ = 0, lineHeight_ = 0;
    int lineCount_ = 0;
};

}  // namespace platform
