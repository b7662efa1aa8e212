/*
 * Derives a capsule's scaled radius and straight half-length in one helper, Scaled, which the
 * Bullet shape, the bounds and the containment test share so that they agree on the size. The
 * triangles come from the bounds, so a tilted capsule contributes its larger world-aligned box.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/internal/BoxMesh.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/BulletObjects.h"

namespace platform {

namespace {
struct Dims {
    float radius, half;  // half of the straight part
};
Dims Scaled(float radius, float height, Vector3 scale) {
    scale = bullet::Abs(scale);
    float r = std::abs(radius) * std::max(scale.x, scale.z);
    float h = std::abs(height) * scale.y;
    // Radius 0.5 and height 2 at scale 1 leave a half of 0.5. At scale (3, 1, 1) the radius is 1.5
    // and the half would be -0.5, so it becomes 0 and the capsule a sphere.
    return {r, std::max(0.0f, h * 0.5f - r)};
}
}  // namespace

void CapsuleCollider::SetRadius(float r) {
    if (radius_ == r) return;
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    if (height_ == h) return;
    height_ = h;
    ShapeChanged();
}

std::unique_ptr<BulletShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    Dims d = Scaled(radius_, height_, scale);
    return BulletShape::Of(std::make_unique<btCapsuleShape>(d.radius, d.half * 2));
}

Bounds CapsuleCollider::bounds() const {
    const Transform& t = transform();
    Dims d = Scaled(radius_, height_, t.lossyScale());
    Vector3 c = t.TransformPoint(center_), axis = t.up() * d.half;
    Bounds b = Bounds::FromMinMax(c - axis, c + axis);
    // An axis pointing down or sideways can give negative extents, so they are made positive
    // before the radius is added.
    b.extents = bullet::Abs(b.extents) + Vector3{d.radius, d.radius, d.radius};
    return b;
}

void CapsuleCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Bounds b = bounds();
    bullet::AppendBoxTriangles(vertices, indices,
                               [&](int i) { return b.center + Vector3::Scale(bullet::UnitBoxCorner(i), b.size()); });
}

bool CapsuleCollider::ContainsPoint(Vector3 world) const {
    const Transform& t = transform();
    Dims d = Scaled(radius_, height_, t.lossyScale());
    Vector3 c = t.TransformPoint(center_), up = t.up();
    // Finds the nearest point on the middle segment; half is never negative, which std::clamp
    // needs for its range.
    float along = std::clamp(Vector3::Dot(world - c, up), -d.half, d.half);
    return (world - (c + up * along)).sqrMagnitude() < d.radius * d.radius;
}

}  // namespace platform
