#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace text_fit {

// Where a text would spill out of its rectangle on a screen of the current size; empty when it fits.
inline std::string Overflow(const platform::Font& font, const platform::Text& widget, const std::string& text) {
    const platform::Canvas* canvas = nullptr;
    const platform::Rect inCanvas = platform::RectTransform::CanvasRectOf(widget.gameObject(), &canvas);
    const float scale = canvas ? canvas->EffectiveScale() : 1;
    const platform::Rect rect{inCanvas.min * scale, inCanvas.max * scale};
    const float size = static_cast<float>(std::max(1L, std::lround(static_cast<float>(widget.fontSize) * scale)));
    // A control's prompt shows its key's name where "{key}" stands: the widest letter stands in for it.
    std::string shown = text;
    for (std::size_t at; (at = shown.find("{key}")) != std::string::npos;) shown.replace(at, 5, "W");
    platform::TextLayout layout;
    layout.Build(&font, size, shown, rect, widget.alignment, widget.wrap);
    float left = rect.min.x, right = rect.min.x;
    for (const auto& g : layout.glyphs()) {
        left = std::min(left, g.pen.x);
        right = std::max(right, g.pen.x + g.advance);
    }
    // A pixel of rounding either side is no overflow.
    if (left < rect.min.x - 1 || right > rect.max.x + 1)
        return "is " + std::to_string(static_cast<int>(right - left)) + " px wide in " +
               std::to_string(static_cast<int>(rect.width()));
    const float height = static_cast<float>(layout.lineCount()) * layout.lineHeight();
    if (height > rect.height() + 1)
        return "is " + std::to_string(layout.lineCount()) + " lines (" + std::to_string(static_cast<int>(height)) +
               " px) high in " + std::to_string(static_cast<int>(rect.height()));
    return "";
}

inline std::shared_ptr<const platform::Font> FirstFont() {
    for (const std::string& path : platform::Font::DefaultSearchPaths())
        if (auto font = platform::Font::Open(path)) return font;
    return nullptr;
}

}  // namespace text_fit
