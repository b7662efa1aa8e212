#include "scenes/HouseTouchLayout.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

void HouseTouchLayout::Scale(platform::Canvas& canvas) {
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
}

void HouseTouchLayout::Place(platform::RectTransform& rect, const Slot& slot) {
    rect.SetFixed(slot.anchor, slot.size, slot.position);
}

}  // namespace scenes
