/*
 * Holds a body's settings and passes them on to Bullet while the body is in the physics world.
 * OnEnable and OnDisable register and unregister it with PhysicsWorld, which creates the Bullet
 * objects. Mass, kinematic and gravity changes go through FlagsChanged, since Bullet takes them in
 * when a body joins. Out of the world, velocities are read from and written to the pending values
 * instead.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/BulletObjects.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

using bullet::FromBt;
using bullet::ToBt;

// Both are defined here because the unique_ptr members need BulletBody and BulletCompound to be
// complete types.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    // Zero or a negative mass becomes 0.0001, since Bullet takes mass 0 for a static body and
    // AddForce divides by it.
    mass_ = mass > 0 ? mass : 1e-4f;
    if (registered_) PhysicsWorld::Current().FlagsChanged(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (registered_) PhysicsWorld::Current().FlagsChanged(*this);
}

void Rigidbody::SetUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    if (registered_) PhysicsWorld::Current().FlagsChanged(*this);
}

Vector3 Rigidbody::velocity() const { return inWorld_ ? FromBt(body_->getLinearVelocity()) : pendingVelocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
    pendingVelocity_ = v;
    if (!inWorld_) return;
    body_->setLinearVelocity(ToBt(v));
    if (v.sqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return inWorld_ ? FromBt(body_->getAngularVelocity()) : pendingAngular_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    pendingAngular_ = w;
    if (!inWorld_) return;
    body_->setAngularVelocity(ToBt(w));
    if (w.sqrMagnitude() > 0) body_->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A kinematic body goes where its transform says; forces do not move it.
    if (isKinematic_) return;
    if (!inWorld_) {
        // Only the instant modes count here: an impulse of 10 on mass 2 adds 5 to the pending
        // velocity, while Force and Acceleration are dropped.
        if (mode == ForceMode::Impulse) pendingVelocity_ += force / mass_;
        if (mode == ForceMode::VelocityChange) pendingVelocity_ += force;
        return;
    }
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: body_->applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: body_->setLinearVelocity(body_->getLinearVelocity() + ToBt(force)); break;
    }
    body_->activate(true);
}

void Rigidbody::WakeUp() {
    if (inWorld_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return inWorld_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }
void Rigidbody::OnDisable() {
    if (registered_) PhysicsWorld::Current().Remove(*this);
}

}  // namespace platform
