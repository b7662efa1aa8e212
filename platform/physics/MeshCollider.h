#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

// A static triangle list in the object's local space, for level geometry.
// It never joins a rigid body's shape; under a body it only follows it.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Indices come in threes. A list with an index out of range is refused
    // with an error line and leaves the collider empty.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    Bounds bounds() const override;
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    bool ContainsPoint(Vector3) const override { return false; }

protected:
    std::unique_ptr<BulletShape> BuildShape(Vector3 scale) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    // Bullet keeps pointers into these while the shape lives.
    mutable std::vector<float> scaledVertices_;
};

}  // namespace platform
