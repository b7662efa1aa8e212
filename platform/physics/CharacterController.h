#pragma once

#include <vector>

#include "platform/physics/CollisionFlags.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/Collider.h"

namespace platform {

// An upright capsule moved only by Move. It collides and slides, climbs
// steps up to stepOffset, treats slopes steeper than slopeLimit as walls,
// and hands every contact of a move to the behaviours on its object before
// the move returns. Setting the object's transform from outside teleports it.
// Other bodies meet it as a kinematic capsule; trigger volumes see it.
class CharacterController : public Collider {
public:
    CharacterController() { upright_ = true; }

    float radius = 0.5f;
    float height = 2;
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees
    float skinWidth = 0.08f;

    // `center` is the capsule's middle relative to the object, in its local space.
    // Returns the CollisionFlags of the move.
    int Move(Vector3 delta);
    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    // The distance actually travelled by the last move, per second of game time.
    Vector3 velocity() const { return velocity_; }

    Bounds bounds() const override;
    // A moving body is no level geometry.
    void AppendWorldTriangles(std::vector<Vector3>&, std::vector<int>&) const override {}
    bool ContainsPoint(Vector3 world) const override;

protected:
    std::unique_ptr<BulletShape> BuildShape(Vector3 scale) const override;

private:
    friend class PhysicsWorld;
    bool grounded_ = false;
    int flags_ = CollisionNone;
    Vector3 velocity_;
    float builtRadius_ = 0;
    float builtHeight_ = 0;
};

}  // namespace platform
