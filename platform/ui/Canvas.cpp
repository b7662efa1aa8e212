/*
 * Converts the screen's pixels into canvas units and keeps the canvas registered with the UiSystem
 * while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/ui/internal/UiSystem.h"

namespace platform {

float Canvas::EffectiveScale() const {
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        // Blending logarithms lets opposite ratios cancel: width ratio 2 and height ratio 0.5 at
        // match 0.5 give 1 + (-1 - 1) * 0.5 = 0, so a scale of 1.
        const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
        const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
        return std::exp2(w + (h - w) * matchWidthOrHeight);
    }
    return scaleFactor > 0 ? scaleFactor : 1;
}

Rect Canvas::RootRect() const {
    const float s = EffectiveScale();
    return {{0, 0}, {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s}};
}

void Canvas::OnEnable() { UiSystem::Current().Register(*this); }

void Canvas::OnDisable() { UiSystem::Current().Unregister(*this); }

}  // namespace platform
