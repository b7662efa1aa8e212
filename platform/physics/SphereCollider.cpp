/*
 * Builds and measures a sphere whose world radius is the absolute radius times the largest scale
 * axis, so it stays round under uneven scaling. BuildShape and bounds use the same formula, and
 * the point test and triangles start from bounds, which keeps them in agreement with Bullet's
 * shape. SetRadius calls ShapeChanged when the value differs.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/internal/BoxMesh.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/BulletObjects.h"

namespace platform {

namespace {
// Scale (1, -3, 2) gives 3: mirrored axes count by their size.
float MaxAxis(Vector3 s) {
    s = bullet::Abs(s);
    return std::max({s.x, s.y, s.z});
}
}  // namespace

void SphereCollider::SetRadius(float r) {
    if (radius_ == r) return;
    radius_ = r;
    ShapeChanged();
}

std::unique_ptr<BulletShape> SphereCollider::BuildShape(Vector3 scale) const {
    return BulletShape::Of(std::make_unique<btSphereShape>(std::abs(radius_) * MaxAxis(scale)));
}

Bounds SphereCollider::bounds() const {
    float r = std::abs(radius_) * MaxAxis(transform().lossyScale());
    return {transform().TransformPoint(center_), {r, r, r}};
}

void SphereCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Bounds b = bounds();
    bullet::AppendBoxTriangles(vertices, indices,
                               [&](int i) { return b.center + Vector3::Scale(bullet::UnitBoxCorner(i), b.size()); });
}

bool SphereCollider::ContainsPoint(Vector3 world) const {
    Bounds b = bounds();
    return (world - b.center).sqrMagnitude() < b.extents.x * b.extents.x;
}

}  // namespace platform
