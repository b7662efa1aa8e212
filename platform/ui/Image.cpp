/*
 * Draws a rectangle as one quad, cutting a filled image's corners and texture coordinates by the
 * same fraction, so that the picture is cropped, not squeezed.
 */
#include "platform/ui/Image.h"

#include "platform/core/Mathf.h"
#include "platform/render/Draw2D.h"

namespace platform {

void Image::SetFillAmount(float amount) {
    // NaN would spread into the quad's corners; treat it as empty.
    fillAmount_ = amount == amount ? Mathf::Clamp01(amount) : 0;
}

void Image::Draw(const UiDrawContext& context) {
    Rect r = context.rect;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    if (type == Type::Filled) {
        if (fillAmount_ <= 0) return;
        const float f = fillAmount_;
        const bool horizontal = fillMethod == FillMethod::Horizontal;
        float& lo = horizontal ? r.min.x : r.min.y;
        float& hi = horizontal ? r.max.x : r.max.y;
        float& uvLo = horizontal ? uvMin.x : uvMin.y;
        float& uvHi = horizontal ? uvMax.x : uvMax.y;
        // With x from 100 to 300 and f 0.25, Start draws 100 to 150 with u 0 to 0.25, and End
        // draws 250 to 300 with u 0.75 to 1.
        if (fillOrigin == FillOrigin::Start) {
            hi = lo + (hi - lo) * f;
            uvHi = f;
        } else {
            lo = hi - (hi - lo) * f;
            uvLo = 1 - f;
        }
    }
    const Color c = FinalColor(context);
    if (c.a <= 0) return;
    Draw2D::Quad(r.min, r.max, c, sprite, uvMin, uvMax);
}

}  // namespace platform
