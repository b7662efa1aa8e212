#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

namespace platform {

// UTF-8 text in the widget's rectangle. fontSize is in canvas units (pixels at scale 1). A character the font
// lacks, or every character when no font was found, is drawn as a hollow box.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    // The layout of the last drawn frame (screen pixels).
    const TextLayout& layout() const { return layout_; }

    bool Prepare(const UiDrawContext& context) override;
    void Draw(const UiDrawContext& context) override;

private:
    int PixelSize(const UiDrawContext& context) const;
    TextLayout layout_;
};

}  // namespace platform
