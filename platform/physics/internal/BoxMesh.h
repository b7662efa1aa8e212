#pragma once

#include <vector>

#include "platform/core/Vector3.h"

namespace platform::bullet {

// Corner i of a unit box around the origin: bit 0 picks x, bit 1 y, bit 2 z.
inline Vector3 UnitBoxCorner(int i) {
    return {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
}

// Twelve outward-wound triangles over eight corners in UnitBoxCorner order.
template <class CornerFn>
void AppendBoxTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices, CornerFn corner) {
    static constexpr int kFaces[36] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                       2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) vertices.push_back(corner(i));
    for (int i : kFaces) indices.push_back(base + i);
}

}  // namespace platform::bullet
