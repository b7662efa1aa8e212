#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {

struct BulletHinge;
class PhysicsWorld;
class Rigidbody;

// Holds the rigid body on its own object to the world about an axis through
// an anchor (both in the object's local space, read when the joint is
// enabled). Removing the joint lets the body go at once.
class HingeJoint : public Behaviour {
public:
    HingeJoint();
    ~HingeJoint() override;

    Vector3 anchor;
    Vector3 axis = Vector3::right();

    Rigidbody* body() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<BulletHinge> constraint_;
    bool inWorld_ = false;
};

}  // namespace platform
