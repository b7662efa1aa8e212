#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);

    Bounds bounds() const override;
    // The sphere's bounding box: good enough for the navigation mesh.
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    bool ContainsPoint(Vector3 world) const override;

protected:
    std::unique_ptr<BulletShape> BuildShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
