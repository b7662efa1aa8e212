#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/core/Bounds.h"

namespace platform {

struct BulletObject;
struct BulletShape;
class PhysicsWorld;
class Rigidbody;

// A collision shape on a scene object. It follows its object's transform and
// takes its layer from the object. Non-trigger colliders under a rigid body
// (on its object or below it) move with that body; all others are placed
// where their object stands.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);

    // The rigid body on this object or the nearest parent, if any.
    Rigidbody* attachedRigidbody() const;
    // World-aligned box around the collider as it stands now.
    virtual Bounds bounds() const = 0;

    // Static level geometry the navigation mesh is built from.
    bool navigationGeometry = false;
    // Triangles in world space, front faces wound so that
    // (b - a) x (c - a) points out of the solid.
    virtual void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;

    // True when the world point lies inside the solid (rays that start inside
    // skip it). Meshes have no inside.
    virtual bool ContainsPoint(Vector3 world) const = 0;

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A fresh shape in the collider's own frame, scaled by `scale` (the
    // object's world scale); its origin sits at the collider's centre.
    virtual std::unique_ptr<BulletShape> BuildShape(Vector3 scale) const = 0;
    // The shape parameters changed: rebuild before the next step or query.
    void ShapeChanged();

    Vector3 center_;
    // Character controllers stay upright whatever their object's rotation.
    bool upright_ = false;

private:
    friend class PhysicsWorld;
    friend class CharacterController;
    bool isTrigger_ = false;
    // Engine-side state, owned by PhysicsWorld.
    std::unique_ptr<BulletShape> shape_;
    std::unique_ptr<BulletObject> object_;  // null while part of a body
    Rigidbody* body_ = nullptr;                  // the body whose compound holds the shape
    int childIndex_ = -1;
    unsigned syncedVersion_ = 0;
    Vector3 shapeScale_;
    bool shapeDirty_ = true;
    bool registered_ = false;
    // Creation order: contacts are delivered in it, never in the order of
    // heap addresses, so runs repeat exactly.
    std::uint64_t serial_;
};

}  // namespace platform
