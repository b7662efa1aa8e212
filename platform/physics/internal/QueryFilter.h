#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

// Which colliders a query may report. Bullet's own pair ignoring never
// reaches queries, so ignored pairs are checked here too.
struct QueryFilter {
    int layerMask = ~0;
    bool triggers = true;
    const btCollisionObject* self = nullptr;
    const Collider* selfCollider = nullptr;
    const PhysicsWorld* world = nullptr;

    // Cheap object-level test made before any narrow phase.
    bool AcceptsObject(const btCollisionObject* o) const {
        if (o == self) return false;
        if (o->getUserIndex() != 0) return true;  // a body: its children are checked one by one
        auto* c = static_cast<const Collider*>(o->getUserPointer());
        return c && Accepts(*c);
    }
    bool Accepts(const Collider& c) const {
        if (!triggers && c.isTrigger()) return false;
        if (!(layerMask & (1 << c.gameObject().layer()))) return false;
        if (selfCollider && world && world->Ignored(*selfCollider, c)) return false;
        return true;
    }
};

}  // namespace platform
