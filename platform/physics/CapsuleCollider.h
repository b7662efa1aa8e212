#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A capsule along the object's Y axis; height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);

    Bounds bounds() const override;
    // The capsule's box: good enough for the navigation mesh.
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    bool ContainsPoint(Vector3 world) const override;

protected:
    std::unique_ptr<BulletShape> BuildShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
};

}  // namespace platform
