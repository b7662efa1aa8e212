#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Rect.h"

namespace platform {

class Font;
class GlyphAtlas;

// What a widget needs to draw itself: its rectangle in screen pixels, the colour every quad is multiplied by
// (its opacity groups and its button's tint), the canvas scale, and the shared glyphs.
struct UiDrawContext {
    Rect rect;
    Color multiply = Color::white();
    float scale = 1;
    const Font* font = nullptr;
    GlyphAtlas* atlas = nullptr;
};

}  // namespace platform
