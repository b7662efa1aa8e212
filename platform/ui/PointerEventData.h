#pragma once

#include "platform/core/Vector3.h"

namespace platform {

// One pointer's state as a widget handler sees it. Positions are screen pixels, origin lower left.
struct PointerEventData {
    static constexpr int kMouse = -1;

    int pointerId = kMouse;  // -1 for the mouse, the finger id for a touch
    Vector2 position;
    Vector2 delta;          // movement since the previous event of this pointer
    Vector2 pressPosition;  // where this pointer went down
};

}  // namespace platform
