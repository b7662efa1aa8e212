#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/physics/ForceMode.h"

namespace platform {

struct BulletBody;
struct BulletCompound;
class Collider;
class HingeJoint;
class PhysicsWorld;

// A body moved by the simulation (dynamic) or by its transform (kinematic).
// Its shape is made of the non-trigger colliders on its object and below it.
// Every flag can be switched at run time; a kinematic body turned dynamic
// falls at once.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);

    // World units per second.
    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Wakes a resting body.
    void WakeUp();
    bool IsSleeping() const;
    // Enabled and known to the physics world.
    bool registered() const { return registered_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    float mass_ = 1;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    // Values set while the body is out of the world, applied when it joins.
    Vector3 pendingVelocity_;
    Vector3 pendingAngular_;
    // Engine-side state, owned by PhysicsWorld.
    std::unique_ptr<BulletCompound> compound_;
    std::unique_ptr<BulletBody> body_;
    std::vector<Collider*> children_;
    std::vector<HingeJoint*> joints_;
    unsigned syncedVersion_ = 0;
    bool shapeDirty_ = true;
    bool registered_ = false;
    bool inWorld_ = false;
};

}  // namespace platform
