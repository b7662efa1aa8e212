/*
 * Converts text into pen positions in one pass over parallel arrays: decode, measure each code
 * point, cut the sequence into lines, then place the lines by anchor. Glyph ids, advances and
 * carets share the code point index, so line ranges can address them all. Every Build replaces the
 * previous result but reuses its vectors.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Utf8.h"

namespace platform {

namespace {
bool Visible(char32_t cp) { return cp != U'\n' && cp != U'\r' && cp != U' ' && cp != U'\t'; }
}  // namespace

void TextLayout::Build(const Font* font, float size, std::string_view text, const Rect& rect, TextAnchor anchor,
                       bool wrap) {
    Utf8::Decode(text, codePoints_);
    const std::size_t n = codePoints_.size();
    glyphIds_.assign(n, 0);
    advances_.assign(n, 0);
    ascent_ = font ? font->Ascent(size) : size * 0.8f;
    lineHeight_ = font ? font->LineHeight(size) : size * 1.2f;
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t cp = codePoints_[i];
        // Line break characters keep glyph 0 and advance 0; a carriage return stays in its line
        // without taking room.
        if (cp == U'\n' || cp == U'\r') continue;
        const int g = font ? font->GlyphIndex(cp == U'\t' ? U' ' : cp) : 0;
        glyphIds_[i] = g;
        // Fallback widths for a missing glyph: at size 20 a visible character takes 12 and a blank
        // 6, so a tab becomes 24.
        advances_[i] = g ? font->Advance(g, size) : (Visible(cp) ? size * 0.6f : size * 0.3f);
        if (cp == U'\t') advances_[i] *= 4;
    }

    // Break into lines. A space where a line wraps is swallowed by the break.
    lines_.clear();
    // The value n in lastSpace means that the current line has no space yet.
    std::size_t begin = 0, lastSpace = n;
    float width = 0;
    const float limit = rect.width();
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t cp = codePoints_[i];
        if (cp == U'\n') {
            lines_.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastSpace = n;
            continue;
        }
        // i > begin gives each line at least one character, so a rectangle narrower than a glyph
        // still makes progress. A space never starts a wrap; it may overhang the edge.
        if (wrap && i > begin && width + advances_[i] > limit + 0.01f && cp != U' ') {
            if (lastSpace < n && lastSpace > begin) {
                float w = 0;
                // With advances of 10 and a limit of 40, "ab cd" overflows at d: the line keeps
                // "ab" with width 20, and the next begins at c with width 10 before d is added.
                for (std::size_t k = begin; k < lastSpace; ++k) w += advances_[k];
                lines_.push_back({begin, lastSpace, w});
                begin = lastSpace + 1;
                width = 0;
                for (std::size_t k = begin; k < i; ++k) width += advances_[k];
            } else {
                lines_.push_back({begin, i, width});
                begin = i;
                width = 0;
            }
            lastSpace = n;
        }
        if (cp == U' ') lastSpace = i;
        width += advances_[i];
    }
    // Added unconditionally, so empty text has one line and a trailing newline opens an empty one.
    lines_.push_back({begin, n, width});
    lineCount_ = static_cast<int>(lines_.size());

    // Relies on the enumerator order, three columns per row: MiddleRight is 5, giving column 2 and
    // row 1.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    const float total = lineHeight_ * static_cast<float>(lines_.size());
    const float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + total * 0.5f : rect.min.y + total;

    glyphs_.clear();
    carets_.assign(n + 1, Vector2{});
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        const float x0 = column == 0 ? rect.min.x : column == 1 ? rect.center().x - line.width * 0.5f
                                                                : rect.max.x - line.width;
        Vector2 pen{std::round(x0), std::round(top - ascent_ - lineHeight_ * static_cast<float>(l))};
        // The last line runs to n + 1 so that the caret after the final character is set too.
        const std::size_t nextBegin = l + 1 < lines_.size() ? lines_[l + 1].begin : n + 1;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            carets_[i] = pen;
            if (Visible(codePoints_[i])) glyphs_.push_back({glyphIds_[i], pen, advances_[i]});
            pen.x += advances_[i];
        }
        // Indices swallowed by this line's break (a newline or a wrapping space) sit at its end.
        for (std::size_t i = line.end; i < nextBegin && i <= n; ++i) carets_[i] = pen;
    }
}

}  // namespace platform
