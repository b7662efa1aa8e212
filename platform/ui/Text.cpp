/*
 * Turns a string into textured quads in two passes that share layout_. Prepare measures and places
 * the glyphs and gets them onto the atlas; Draw then reads that layout and emits the quads. Draw
 * therefore depends on a Prepare with the same context before it.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Draw2D.h"
#include "platform/ui/internal/GlyphAtlas.h"

namespace platform {

int Text::PixelSize(const UiDrawContext& context) const {
    // Rounded because glyphs are rasterised and keyed by whole pixel size: 14 at scale 1.5 gives
    // 21. The lower bound keeps tiny scales from reaching size 0.
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * context.scale)), 1, 1000);
}

bool Text::Prepare(const UiDrawContext& context) {
    const int size = PixelSize(context);
    layout_.Build(context.font, static_cast<float>(size), text, context.rect, alignment, wrap);
    // Hollow boxes need no atlas space, so this counts as fitting.
    if (!context.font || !context.atlas) return true;
    bool fits = true;
    for (const auto& g : layout_.glyphs())
        if (g.glyph && !context.atlas->Ensure(*context.font, g.glyph, size)) fits = false;
    return fits;
}

void Text::Draw(const UiDrawContext& context) {
    const Color c = FinalColor(context);
    if (c.a <= 0) return;
    const int size = PixelSize(context);
    for (const auto& g : layout_.glyphs()) {
        const GlyphAtlas::Entry* entry =
            g.glyph && context.atlas ? context.atlas->Find(g.glyph, size) : nullptr;
        if (entry) {
            if (entry->box.width() <= 0) continue;
            // Box y runs down and screen y up, hence the swap: pen y 100 with y0 -10 and y1 2
            // spans 98 to 110.
            const Vector2 min{g.pen.x + static_cast<float>(entry->box.x0), g.pen.y - static_cast<float>(entry->box.y1)};
            const Vector2 max{g.pen.x + static_cast<float>(entry->box.x1), g.pen.y - static_cast<float>(entry->box.y0)};
            Draw2D::Quad(min, max, c, context.atlas->texture(), entry->uvMin, entry->uvMax);
            continue;
        }
        // The font lacks the character: a hollow box keeps it visible and its place in the line.
        const float t = std::max(1.0f, std::floor(static_cast<float>(size) / 14));
        const Vector2 lo{g.pen.x + t, g.pen.y};
        // At least 3t from the pen, so the box stays 2t wide even for a narrow advance.
        const Vector2 hi{g.pen.x + std::max(g.advance - t, 3 * t), g.pen.y + layout_.ascent() * 0.85f};
        Draw2D::Quad(lo, {hi.x, lo.y + t}, c);
        Draw2D::Quad({lo.x, hi.y - t}, hi, c);
        Draw2D::Quad(lo, {lo.x + t, hi.y}, c);
        Draw2D::Quad({hi.x - t, lo.y}, hi, c);
    }
}

}  // namespace platform
