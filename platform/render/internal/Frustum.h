#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Bounds.h"

namespace platform {

// The six planes of a view-projection matrix (OpenGL clip depth -1..1), for culling boxes.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // Conservative: a box that straddles a corner may pass, a box wholly outside one plane never does.
    bool Intersects(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace platform
