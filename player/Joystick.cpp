/*
 * Turns presses and drags on the stick into inputVector and moves the handle to match; a release
 * centres both.
 */
#include "player/Joystick.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace player {

void Joystick::OnPointerDown(const platform::PointerEventData& event) { OnDrag(event); }

void Joystick::OnDrag(const platform::PointerEventData& event) {
    platform::Vector2 local;
    if (!background || !background->ScreenPointToLocalPoint(event.position, local)) return;
    inputVector = local / kRadius;
    // An offset of (60, 80) gives (1.2, 1.6), length 2, and is cut to (0.6, 0.8).
    if (inputVector.magnitude() > 1) inputVector = inputVector.normalized();
    if (handle) handle->anchoredPosition = inputVector * kRadius;
}

void Joystick::OnPointerUp(const platform::PointerEventData&) {
    inputVector = platform::Vector2::zero();
    if (handle) handle->anchoredPosition = platform::Vector2::zero();
}

}  // namespace player
