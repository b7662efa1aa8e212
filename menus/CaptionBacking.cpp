/*
 * Fits the box to its caption line late in each frame, once the Update calls have set the text.
 * The width follows the drawn words, while height, position and anchors are copied from the line.
 */
#include "menus/CaptionBacking.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace menus {

void CaptionBacking::LateUpdate() {
    if (!line || !box) return;
    const bool saying = !line->text.empty();
    // Switches the image, not the object, which would stop this behaviour too.
    box->SetEnabled(saying);
    if (!saying) return;
    auto* lineRect = line->gameObject().GetComponent<platform::RectTransform>();
    auto* boxRect = box->gameObject().GetComponent<platform::RectTransform>();
    if (!lineRect || !boxRect) return;
    // The words' width comes from the last drawn frame, in screen pixels; until one is drawn the box spans the
    // line's whole rectangle.
    float width = lineRect->rect().width();
    const auto& carets = line->layout().carets();
    const float pixelsPerUnit = lineRect->worldRect().width() / std::max(lineRect->rect().width(), 1.0f);
    if (carets.size() > 1 && pixelsPerUnit > 0) {
        float left = carets.front().x, right = left;
        for (const auto& c : carets) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
        }
        width = std::min((right - left) / pixelsPerUnit, lineRect->rect().width());
    }
    boxRect->sizeDelta = {width + 2 * padding, lineRect->rect().height()};
    boxRect->anchoredPosition = lineRect->anchoredPosition;
    boxRect->anchorMin = lineRect->anchorMin;
    boxRect->anchorMax = lineRect->anchorMax;
}

}  // namespace menus
