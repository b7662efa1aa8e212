/*
 * Looks for a door along the camera's view each frame and toggles it on a key press or a button
 * click. Update clears _targetDoor and sets it anew from the ray, then shows the prompt that fits
 * the control scheme. Both inputs end in ToggleTarget, which acts on the door last found.
 */
#include "items/UseDoor.h"

#include "items/DoorController.h"
#include "items/WorldPresses.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace items {

void UseDoor::Start() {
    if (!playerCamera) playerCamera = platform::Camera::main();
    if (mobileInteractButton) {
        // Remembered apart from the public field, so OnDestroy unsubscribes from this very button
        // even if the field has been changed since.
        boundButton_ = mobileInteractButton;
        boundButton_->onClick.Subscribe(this, [this] { OnMobileButtonClick(); });
    }
}

void UseDoor::OnDestroy() {
    if (boundButton_) boundButton_->onClick.Unsubscribe(this);
    boundButton_ = nullptr;
}

void UseDoor::Update() {
    _targetDoor = nullptr;
    if (!platform::Alive(playerCamera)) return;

    const auto& eye = playerCamera->transform();
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(eye.position(), eye.forward().normalized(), hit, maxInteractionDistance,
                                   doorLayer)) {
        auto* door = hit.collider ? hit.collider->gameObject().GetComponent<DoorController>() : nullptr;
        // A door in motion is no target: its prompt goes away and a press cannot turn it round
        // halfway.
        if (door && !door->IsDoorMoving() && door->IsInteractable()) _targetDoor = door;
    }

    const bool target = _targetDoor != nullptr;
    if (pcInteractIcon) pcInteractIcon->gameObject().SetActive(usePCControl && target);
    if (mobileInteractButton) mobileInteractButton->gameObject().SetActive(!usePCControl && target);

    if (usePCControl && platform::Input::GetKeyDown(pcInteractKey)) ToggleTarget();
}

void UseDoor::OnMobileButtonClick() {
    if (!usePCControl) ToggleTarget();
}

void UseDoor::ToggleTarget() {
    // The target is null when no usable door is in view, so a stray press does nothing.
    if (PressesReachTheWorld() && _targetDoor) _targetDoor->ToggleDoor();
}

void UseDoor::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("targetDoor", _targetDoor ? _targetDoor->gameObject().name() : std::string());
}

}  // namespace items
