/*
 * Turns the rig's downward offset into the character controller's height after each frame's
 * updates, sliding between the standing and crouched heights.
 */
#include "player/CrouchCapsule.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/CharacterController.h"

namespace player {

void CrouchCapsule::Start() {
    if (!controller) controller = gameObject().GetComponent<platform::CharacterController>();
}

void CrouchCapsule::LateUpdate() {
    // A rigDrop of 0 would divide by zero below.
    if (!controller || !rig || rigDrop <= 0) return;
    // At y = -0.35 with a rigDrop of 0.7, t is 0.5 and the height 1.25. A raised rig clamps to
    // standing.
    const float t = platform::Mathf::Clamp01(-rig->localPosition().y / rigDrop);
    const float height = platform::Mathf::Lerp(standingHeight, crouchedHeight, t);
    // Rebuilding the shape every frame would be wasted work while nothing changes.
    if (platform::Mathf::Approximately(height, controller->height)) return;
    controller->height = height;
    // Half the height puts the capsule's bottom at local y 0.
    controller->SetCenter({0, height / 2, 0});
}

}  // namespace player
