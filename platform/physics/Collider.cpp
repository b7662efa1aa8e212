/*
 * Ties a collider's life to the current physics world: enabling adds it, disabling removes it if
 * registered, and destruction makes the world forget it. Setters that change a value go through
 * ShapeChanged, which marks the shape dirty and asks for a rebuild only while registered.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletObjects.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

namespace {
std::uint64_t g_nextColliderSerial = 0;
}  // namespace

Collider::Collider() : serial_(++g_nextColliderSerial) {}
// Defined here because the owned Bullet types are only forward-declared in the header.
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 c) {
    if (center_ == c) return;
    center_ = c;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::ShapeChanged() {
    shapeDirty_ = true;
    if (registered_) PhysicsWorld::Current().Rebuild(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }
void Collider::OnDisable() {
    if (registered_) PhysicsWorld::Current().Remove(*this);
}
void Collider::OnDestroy() { PhysicsWorld::Current().Forget(*this); }

}  // namespace platform
