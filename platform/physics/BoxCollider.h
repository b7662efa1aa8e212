/*
 * A box in its object's local space whose size_ holds full edge lengths, changed through SetSize
 * so that the built shape is renewed with it.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s);

    Bounds bounds() const override;
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    bool ContainsPoint(Vector3 world) const override;

protected:
    std::unique_ptr<BulletShape> BuildShape(Vector3 scale) const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace platform
