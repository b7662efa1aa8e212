/*
 * Enters the joint in the current physics world when enabled and takes it out when disabled.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/internal/BulletObjects.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

void HingeJoint::OnEnable() { PhysicsWorld::Current().Add(*this); }
void HingeJoint::OnDisable() { PhysicsWorld::Current().Remove(*this); }

}  // namespace platform
