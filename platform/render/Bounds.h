/*
 * Stores a box as two corners, derives its centre and half-size from them, and grows it to take in
 * points.
 */
#pragma once

#include "platform/core/Vector3.h"

namespace platform {

// Axis-aligned box.
struct Bounds {
    Vector3 min, max;

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    // A point already inside changes nothing.
    void Encapsulate(Vector3 p) {
        min = {p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y, p.z < min.z ? p.z : min.z};
        max = {p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y, p.z > max.z ? p.z : max.z};
    }
};

}  // namespace platform
