/*
 * Pointer events add and remove entries in a map of held pointers, and Update compares the stored
 * positions with the current ones to publish the frame's mean movement in TouchDist.
 */
#include "player/FixedTouchField.h"

#include "platform/core/Input.h"
#include "platform/ui/PointerEventData.h"

namespace player {

void FixedTouchField::OnPointerDown(const platform::PointerEventData& event) {
    // A second press of a pointer already held keeps its stored position, so no movement is lost.
    if (PointerOldPositions.contains(event.pointerId)) return;
    PointerOldPositions[event.pointerId] = event.position;
    Pressed = true;
}

void FixedTouchField::OnPointerUp(const platform::PointerEventData& event) {
    if (PointerOldPositions.erase(event.pointerId) == 0) return;
    Pressed = !PointerOldPositions.empty();
}

void FixedTouchField::Update() {
    TouchDist = platform::Vector2::zero();
    if (!Pressed || PointerOldPositions.empty()) return;
    const float n = static_cast<float>(PointerOldPositions.size());
    std::map<int, platform::Vector2> next;
    for (const auto& [id, old] : PointerOldPositions) {
        platform::Vector2 current;
        if (id == platform::PointerEventData::kMouse) {
            current = platform::Input::mousePosition();
        } else {
            const platform::Touch* found = platform::Input::GetTouchByFinger(id);
            // A finger the platform no longer reports is let go of silently.
            if (!found) continue;
            current = found->position;
        }
        // n is counted before the loop: two pointers moving 10 and 20 along x add 5 and 10, giving
        // 15.
        TouchDist += (current - old) / n;
        next[id] = current;
    }
    PointerOldPositions = std::move(next);
}

}  // namespace player
