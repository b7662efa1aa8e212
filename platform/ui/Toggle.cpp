/*
 * Holds an on/off value, flips it on a click and keeps an optional check mark in step.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Scene.h"

namespace platform {

void Toggle::Start() { ShowMark(); }

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowMark();
    // Raised last, so listeners already see the new value and mark.
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowMark() {
    if (Alive(graphic)) graphic->SetEnabled(isOn_);
}

}  // namespace platform
