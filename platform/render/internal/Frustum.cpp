#include "platform/render/internal/Frustum.h"

#include <glm/glm.hpp>

namespace platform {

Frustum::Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const glm::vec4& p : planes_) {
        // The box corner farthest along the plane normal; if even that is behind, the whole box is.
        const Vector3 lo = box.min(), hi = box.max();
        const glm::vec3 corner{p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z};
        if (glm::dot(glm::vec3(p), corner) + p.w < 0) return false;
    }
    return true;
}

}  // namespace platform
