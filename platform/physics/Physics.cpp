/*
 * Gives callers static access to physics queries, ignored pairs and gravity without exposing the
 * world class. It keeps no state: each call looks up PhysicsWorld::Current() and passes its
 * arguments on. The Raycast overloads share one world method, as do the two box queries.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

// Passes null for the hit, for callers that only need to know whether the ray met something.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggers triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggers triggers) {
    return PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask, triggers, false);
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggers triggers) {
    // Sets the last flag, unlike OverlapBox, and reduces the list to whether it has an entry.
    return !PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask, triggers, true).empty();
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::Current().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsWorld::Current().Ignored(a, b);
}

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics::SetGravity(Vector3 g) { PhysicsWorld::Current().SetGravity(g); }

}  // namespace platform
