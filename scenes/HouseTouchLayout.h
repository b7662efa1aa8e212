#pragma once

#include "platform/core/Vector3.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace scenes {

// Where the on-screen controls stand. Every canvas that holds a control scales from the same reference
// resolution, so the gaps between controls scale with them and hold on any screen shape: the joystick in
// the lower left corner, the action buttons in a block in the lower right corner (a column of crouch, drop,
// pick up and use from the bottom, the door beside drop, hiding beside crouch), all above the look field.
class HouseTouchLayout {
public:
    struct Slot {
        platform::Vector2 anchor;    // a corner of the screen
        platform::Vector2 position;  // of the centre from that corner, canvas units
        platform::Vector2 size;
    };
    static constexpr Slot kJoystick{{0, 0}, {170, 170}, {150, 150}};
    static constexpr Slot kCrouch{{1, 0}, {-130, 150}, {110, 110}};
    static constexpr Slot kDrop{{1, 0}, {-130, 290}, {120, 120}};
    static constexpr Slot kPickup{{1, 0}, {-130, 430}, {120, 120}};
    static constexpr Slot kUse{{1, 0}, {-130, 570}, {120, 120}};
    static constexpr Slot kDoor{{1, 0}, {-270, 290}, {120, 120}};
    static constexpr Slot kHide{{1, 0}, {-270, 150}, {120, 120}};

    static void Scale(platform::Canvas& canvas);
    static void Place(platform::RectTransform& rect, const Slot& slot);
};

}  // namespace scenes
