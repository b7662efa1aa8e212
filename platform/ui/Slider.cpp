/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle
 * rectangles. Both setters and pointer input end in Set, which limits the value, updates the
 * visuals and only then raises onValueChanged, so a handler finds the slider already up to date.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace platform {

void Slider::Start() { UpdateVisuals(); }

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction and reads as 0.
    return min_ == max_ ? 0 : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetNormalizedValue(float n) { Set(min_ + (max_ - min_) * Mathf::Clamp01(n), true); }

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;  // keeps the last good value instead of poisoning every later read
    // std::clamp needs its bounds in order, and min_ may exceed max_: with min_ 10 and max_ 0, 12
    // becomes 10.
    float next = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) next = std::round(next);
    const bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) { SetFromPointer(event.position); }

void Slider::SetFromPointer(Vector2 screen) {
    if (!IsInteractable()) return;
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const Rect r = own->worldRect();
    const float span = Horizontal() ? r.width() : r.height();
    // A rectangle without extent would make the division below meaningless.
    if (span <= 0) return;
    float n = Horizontal() ? (screen.x - r.min.x) / span : (screen.y - r.min.y) / span;
    n = Mathf::Clamp01(n);
    // Right to left, a press at 250 on a slider from 200 to 400 gives n 0.25, turned into 0.75.
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::UpdateVisuals() {
    // Reversed, a normalized value of 0.3 gives n 0.7: the fill spans 0.7 to 1 and the handle sits
    // at 0.7.
    const float n = Reversed() ? 1 - normalizedValue() : normalizedValue();
    if (Alive(fillRect)) {
        // Both anchors are reset first, so no edge set for an earlier direction remains.
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {1, 1};
        if (Horizontal())
            (Reversed() ? fillRect->anchorMin.x : fillRect->anchorMax.x) = n;
        else
            (Reversed() ? fillRect->anchorMin.y : fillRect->anchorMax.y) = n;
    }
    if (Alive(handleRect)) {
        if (Horizontal()) {
            handleRect->anchorMin = {n, 0};
            handleRect->anchorMax = {n, 1};
        } else {
            handleRect->anchorMin = {0, n};
            handleRect->anchorMax = {1, n};
        }
    }
}

}  // namespace platform
