#pragma once

#include "platform/core/Vector3.h"

namespace platform {

// An axis-aligned screen rectangle; y grows upwards like the screen.
struct Rect {
    Vector2 min, max;

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside so that a point on a border between two widgets hits one of them.
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace platform
