#pragma once

#include <array>

namespace platform {

// A 4x4 transform, column-major like GL, so the renderer hands it over unchanged. The identity by default.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

}  // namespace platform
