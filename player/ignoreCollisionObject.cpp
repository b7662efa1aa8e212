#include "player/ignoreCollisionObject.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace player {

void ignoreCollisionObject::OnTriggerStay(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // The trigger volume itself is usually the first collider; ignoring a
    // volume that never blocks would change nothing, so take the first solid one.
    platform::Collider* solid = nullptr;
    for (platform::Collider* c : gameObject().GetComponents<platform::Collider>())
        if (!c->isTrigger()) {
            solid = c;
            break;
        }
    if (!solid) solid = gameObject().GetComponent<platform::Collider>();
    if (solid && solid != &other) platform::Physics::IgnoreCollision(other, *solid);
}

}  // namespace player
