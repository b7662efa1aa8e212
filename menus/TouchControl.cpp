#include "menus/TouchControl.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace menus {

void TouchControl::Place(const TouchLayout& layout) {
    auto* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    const platform::Transform* parent = transform().parent();
    const platform::Rect canvas = platform::RectTransform::CanvasRectOf(parent ? parent->gameObject() : gameObject());
    const TouchLayout::Slot slot = layout.Placed(control, canvas.size());
    rect->SetFixed(slot.anchor, slot.size, slot.position);
    restingSize_ = slot.size;
    grows_ = layout.growUnderThumb && canGrow;
    ShowSize();
}

void TouchControl::OnPointerDown(const platform::PointerEventData&) {
    ++held_;
    ShowSize();
}

// The button shrinks back in the next frame: the release is judged over the button as the thumb saw it.
void TouchControl::OnPointerUp(const platform::PointerEventData&) {
    if (held_ > 0) --held_;
}

void TouchControl::Update() {
    if (shownGrown_ != grown()) ShowSize();
}

// A control hidden under a held thumb gets no release; it must not come back swollen.
void TouchControl::OnDisable() {
    held_ = 0;
    ShowSize();
}

void TouchControl::ShowSize() {
    shownGrown_ = grown();
    if (auto* rect = gameObject().GetComponent<platform::RectTransform>())
        rect->sizeDelta = shownGrown_ ? restingSize_ * kGrowth : restingSize_;
}

}  // namespace menus
