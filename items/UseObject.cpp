/*
 * Finds what the player looks at, prompts for it and uses it on a press. Detect leaves its result
 * in currentHitObject and canShowUI, which ShowPrompts and TryInteract then read, so it has to run
 * first in Update. The key and the touch button share TryInteract. Awake claims Instance, and a
 * behaviour that does not hold it skips Start and Update.
 */
#include "items/UseObject.h"

#include <string>

#include "items/IInteractable.h"
#include "items/WorldPresses.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace items {

UseObject* UseObject::Instance = nullptr;

namespace {

void SetShown(platform::Behaviour* widget, bool shown) {
    if (platform::Alive(widget)) widget->gameObject().SetActive(shown);
}

}  // namespace

void UseObject::Awake() {
    // A dead holder does not count, so its place is simply taken over. A duplicate takes its whole
    // object with it, not just this behaviour.
    if (platform::Alive(Instance) && Instance != this) {
        gameObject().scene().Destroy(gameObject());
        return;
    }
    Instance = this;
}

void UseObject::Start() {
    if (Instance != this) return;  // a second one, on its way out
    HideAllInteractUI();
    if (mobileInteractButton) {
        boundButton_ = mobileInteractButton;
        boundButton_->onClick.Subscribe(this, [this] { OnMobileInteract(); });
    }
}

// The button may outlive this behaviour within the scene; a click must not reach a removed one.
void UseObject::OnDestroy() {
    // Goes through the button subscribed to in Start, since the public field may point elsewhere
    // by now.
    if (platform::Alive(boundButton_)) boundButton_->onClick.Unsubscribe(this);
    boundButton_ = nullptr;
    // A duplicate being destroyed must not clear the claim of the live one.
    if (Instance == this) Instance = nullptr;
}

void UseObject::Update() {
    if (Instance != this) return;
    Detect();
    ShowPrompts();
    // Read after Detect, so the key works on what this frame's prompt offers.
    if (!useMobileControls && canShowUI && platform::Input::GetKeyDown(platform::Key::E)) TryInteract();
}

IInteractable* UseObject::InteractableOn(platform::GameObject& object) {
    // Found whatever the behaviour's enabled flag: a spot disabled by its own
    // configuration check still answers through its guards.
    return object.GetComponent<IInteractable>();
}

// Both results are cleared first, so every early return means nothing can be used. An object that
// was hit but cannot be used still stays in currentHitObject; canShowUI tells the two cases apart.
void UseObject::Detect() {
    currentHitObject = nullptr;
    canShowUI = false;
    auto* camera = gameObject().GetComponent<platform::Camera>();
    if (!camera) return;
    const platform::Ray ray = camera->ScreenPointToRay(
        {static_cast<float>(platform::Screen::width() / 2), static_cast<float>(platform::Screen::height() / 2)});
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(ray.origin, ray.direction, hit, interactDistance, interactableLayer)) return;
    if (!hit.collider) return;
    currentHitObject = &hit.collider->gameObject();
    IInteractable* target = InteractableOn(*currentHitObject);
    if (target && target->CanInteract()) {
        canShowUI = true;
        if (showDebugLog) platform::Log::Info("检测到可交互物体：" + currentHitObject->name());
    }
}

void UseObject::ShowPrompts() {
    if (!canShowUI) {
        HideAllInteractUI();
        return;
    }
    SetShown(pcInteractIcon, !useMobileControls);
    SetShown(mobileInteractIcon, useMobileControls);
    SetShown(mobileInteractButton, useMobileControls);
}

void UseObject::HideAllInteractUI() {
    SetShown(pcInteractIcon, false);
    SetShown(mobileInteractIcon, false);
    SetShown(mobileInteractButton, false);
    canShowUI = false;
}

void UseObject::OnMobileInteract() { TryInteract(); }

// Asks the target again instead of relying on the prompt: a button click need not come right after
// Detect, and the object may have gone or become unusable since.
void UseObject::TryInteract() {
    if (!PressesReachTheWorld() || !platform::Alive(currentHitObject) || !canShowUI) return;
    IInteractable* target = InteractableOn(*currentHitObject);
    if (!target || !target->CanInteract()) return;
    // The use may remove or rename the object: keep its name first.
    const std::string name = currentHitObject->name();
    target->OnInteract();
    // Clears canShowUI as well, so another press before the next Detect is refused.
    HideAllInteractUI();
    if (showDebugLog) platform::Log::Info("成功交互：" + name);
}

void UseObject::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("currentHitObject", currentHitObject ? currentHitObject->name() : std::string());
    sink.Field("canShowUI", canShowUI);
}

}  // namespace items
