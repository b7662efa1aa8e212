#include "player/pushRigidbody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/Rigidbody.h"

namespace player {

void pushRigidbody::OnControllerColliderHit(const platform::ControllerColliderHit& hit) {
    platform::Rigidbody* body = hit.rigidbody;
    if (!body && hit.collider) body = hit.collider->attachedRigidbody();
    if (!body || body->isKinematic()) return;
    // Standing on a box or landing on it must not send it flying.
    if (hit.moveDirection.y < -0.3f) return;
    body->SetVelocity(platform::Vector3(hit.moveDirection.x, 0, hit.moveDirection.z) * pushPower);
}

}  // namespace player
