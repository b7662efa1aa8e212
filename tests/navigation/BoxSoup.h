#pragma once

#include <vector>

#include "platform/core/Vector3.h"

// Axis-aligned boxes as a triangle soup, wound like the colliders' own
// triangles: (b - a) x (c - a) points out of the box.
struct BoxSoup {
    std::vector<platform::Vector3> vertices;
    std::vector<int> indices;

    void AddBox(platform::Vector3 min, platform::Vector3 max);
};
