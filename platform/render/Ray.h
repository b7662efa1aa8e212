#pragma once

#include "platform/core/Vector3.h"

namespace platform {

// A half-line in world space; direction is unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
