/*
 * Stretches the uvRect part of a texture over the widget's whole rectangle, skipping invisible
 * quads.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Draw2D.h"

namespace platform {

void RawImage::Draw(const UiDrawContext& context) {
    const Color c = FinalColor(context);
    if (c.a <= 0) return;
    Draw2D::Quad(context.rect.min, context.rect.max, c, texture, uvRect.min, uvRect.max);
}

}  // namespace platform
