#include "platform/render/Frustum.h"

#include <glm/glm.hpp>

namespace platform {

Frustum::Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const glm::vec4& p : planes_) {
        // The box corner farthest along the plane normal; if even that is behind, the whole box is.
        const glm::vec3 corner{p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                               p.z >= 0 ? box.max.z : box.min.z};
        if (glm::dot(glm::vec3(p), corner) + p.w < 0) return false;
    }
    return true;
}

}  // namespace platform
