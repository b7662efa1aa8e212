/*
 * Derives a widget's state on demand from its interactable flags, the pointers held on it and the
 * hover test, in that order of priority. RefreshTint turns the state into the target graphic's
 * tint.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Scene.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/internal/UiSystem.h"

namespace platform {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

// Forgets held pointers, so the widget does not come back pressed; the check in OnPointerUp keeps
// a late release from taking the count below zero.
void Selectable::OnDisable() { heldPointers_ = 0; }

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // One enabled group that is not interactable, on this object or any ancestor, is enough to
    // block the widget.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    if (heldPointers_ > 0) return State::Pressed;
    if (UiSystem::Current().IsHovered(gameObject())) return State::Highlighted;
    return State::Normal;
}

void Selectable::RefreshTint() {
    if (!Alive(targetGraphic) || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (state()) {
        case State::Normal: break;
        case State::Highlighted: c = colors.highlightedColor; break;
        case State::Pressed: c = colors.pressedColor; break;
        case State::Disabled: c = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    targetGraphic->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

// A count rather than a flag: with two fingers down, lifting one leaves the widget pressed.
void Selectable::OnPointerDown(const PointerEventData&) { ++heldPointers_; }

void Selectable::OnPointerUp(const PointerEventData&) {
    if (heldPointers_ > 0) --heldPointers_;
}

}  // namespace platform
