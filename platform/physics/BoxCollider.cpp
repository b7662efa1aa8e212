/*
 * Builds a Bullet box from size_ and answers bounds, triangle and containment queries from size_
 * and center_ directly, without asking Bullet. The queries go through the object's transform, so
 * rotation and scale apply there, while BuildShape is handed the scale. A new size reaches Bullet
 * through ShapeChanged.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/internal/BoxMesh.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/BulletObjects.h"

namespace platform {


void BoxCollider::SetSize(Vector3 s) {
    if (size_ == s) return;
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<BulletShape> BoxCollider::BuildShape(Vector3 scale) const {
    Vector3 half = bullet::Abs(Vector3::Scale(size_, scale)) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // Bullet keeps the margin inside the box; a thin box must not end up with
    // a margin larger than itself.
    float thinnest = std::min({half.x, half.y, half.z});
    // A half-thickness of 0.5 gives the usual 0.04, one of 0.02 gives 0.01, and a flat box still
    // gets 0.0001.
    shape->setMargin(std::min(0.04f, std::max(thinnest * 0.5f, 0.0001f)));
    return BulletShape::Of(std::move(shape));
}

Bounds BoxCollider::bounds() const {
    const Transform& t = transform();
    Bounds b{t.TransformPoint(center_), {}};
    for (int i = 0; i < 8; ++i) b.Encapsulate(t.TransformPoint(center_ + Vector3::Scale(bullet::UnitBoxCorner(i), size_)));
    return b;
}

void BoxCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    const Transform& t = transform();
    bullet::AppendBoxTriangles(vertices, indices, [&](int i) {
        return t.TransformPoint(center_ + Vector3::Scale(bullet::UnitBoxCorner(i), size_));
    });
}

bool BoxCollider::ContainsPoint(Vector3 world) const {
    Vector3 p = transform().InverseTransformPoint(world) - center_;
    Vector3 h = bullet::Abs(size_) * 0.5f;
    // The comparison is strict, so a point on a face is outside and a box with a zero side
    // contains nothing.
    return std::abs(p.x) < h.x && std::abs(p.y) < h.y && std::abs(p.z) < h.z;
}

}  // namespace platform
