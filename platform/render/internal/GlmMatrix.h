#pragma once

#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Matrix4x4.h"

namespace platform {

// Both are sixteen floats in column-major order, so these are plain copies.
inline glm::mat4 ToGlm(const Matrix4x4& matrix) { return glm::make_mat4(matrix.m.data()); }
inline Matrix4x4 FromGlm(const glm::mat4& matrix) {
    Matrix4x4 result;
    std::memcpy(result.m.data(), glm::value_ptr(matrix), sizeof result.m);
    return result;
}

}  // namespace platform
