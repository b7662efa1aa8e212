/*
 * Registers renderers with the RenderSystem while enabled and answers where they are and whether a
 * camera sees them. IsVisibleTo tests worldBounds, which carries localBounds through the cached
 * localToWorld matrix.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/internal/Frustum.h"
#include "platform/render/internal/GlmMatrix.h"
#include "platform/render/internal/RenderSystem.h"

namespace platform {

bool Renderer::IsVisibleTo(const Camera& camera) const {
    if (!isActiveAndEnabled() || !camera.isActiveAndEnabled()) return false;
    // The layer number picks one mask bit: layer 3 tests value 8.
    if ((camera.cullingMask & (1 << gameObject().layer())) == 0) return false;
    return Frustum(ToGlm(camera.viewProjection())).Intersects(worldBounds());
}

const Matrix4x4& Renderer::localToWorld() const {
    const Transform& t = transform();
    // The flag forces the first build even if the transform's version happens to equal the initial
    // matrixVersion_.
    if (!hasMatrix_ || matrixVersion_ != t.version()) {
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        const Vector3 s = t.lossyScale();
        // Applied right to left: scale, then rotation, then translation. The glm quaternion
        // constructor takes w first.
        matrix_ = FromGlm(glm::translate(glm::mat4(1), {p.x, p.y, p.z}) *
                          glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)) * glm::scale(glm::mat4(1), {s.x, s.y, s.z}));
        matrixVersion_ = t.version();
        hasMatrix_ = true;
    }
    return matrix_;
}

Bounds Renderer::worldBounds() const {
    // Transforming the centre and the absolute-valued matrix times the extents gives the tight world box.
    const Bounds local = localBounds();
    const glm::mat4 m = ToGlm(localToWorld());
    const Vector3 c = local.center, e = local.extents;
    const glm::vec4 wc = m * glm::vec4(c.x, c.y, c.z, 1);
    Vector3 we;
    for (int row = 0; row < 3; ++row) {
        // glm indexes column first, so this sums along one row. A quarter turn about z makes
        // extents (2, 1, 0) into (1, 2, 0).
        const float r = std::abs(m[0][row]) * e.x + std::abs(m[1][row]) * e.y + std::abs(m[2][row]) * e.z;
        (row == 0 ? we.x : row == 1 ? we.y : we.z) = r;
    }
    return {{wc.x, wc.y, wc.z}, we};
}

void Renderer::OnEnable() { Engine::Current().System<RenderSystem>().Add(*this); }

void Renderer::OnDisable() {
    // Cleared here so isVisible does not keep the last frame's answer while disabled.
    visible_ = false;
    if (auto* system = Engine::HasCurrent() ? Engine::Current().FindSystem<RenderSystem>() : nullptr)
        system->Remove(*this);
}

}  // namespace platform
