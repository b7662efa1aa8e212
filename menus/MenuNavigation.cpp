/*
 * Runs keyboard and pad control of a panel as a per-frame pass: Update gathers the usable widgets,
 * keeps focused_ pointing at one of them, then turns at most one press into a move, a step, an
 * activation or a back press. OnEnable and LateUpdate record the frame and typing state that make
 * Update ignore keys meant for something else.
 */
#include "menus/MenuNavigation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace menus {

using platform::Input;
using platform::Key;
using platform::PadButton;

void MenuNavigation::OnEnable() { enabledFrame_ = platform::Time::frameCount(); }

// Rebuilt on each Update, so a widget hidden or disabled since the last frame drops out; null
// entries are skipped too.
std::vector<platform::Selectable*> MenuNavigation::Usable() const {
    std::vector<platform::Selectable*> out;
    for (platform::Selectable* s : items)
        if (s && s->isActiveAndEnabled() && s->IsInteractable()) out.push_back(s);
    return out;
}

// Searches items rather than Usable(), and a null entry is harmless because dynamic_cast of null
// gives null.
bool MenuNavigation::AnyFieldFocused() const {
    return std::any_of(items.begin(), items.end(), [](platform::Selectable* s) {
        auto* field = dynamic_cast<platform::InputField*>(s);
        return field && field->isFocused();
    });
}

void MenuNavigation::Update() {
    const std::vector<platform::Selectable*> usable = Usable();
    if (usable.empty()) {
        Focus(nullptr);
        return;
    }
    auto at = std::find(usable.begin(), usable.end(), focused_);
    // Resetting both at and focused_ keeps the index below valid and focused_ non-null for Step
    // and Activate.
    if (at == usable.end()) Focus(*(at = usable.begin()));
    // The key that brought this panel up, or that ends typing in a field, is not a press on this panel.
    if (platform::Time::frameCount() == enabledFrame_ || typing_ || AnyFieldFocused()) return;

    const int count = static_cast<int>(usable.size());
    const int index = static_cast<int>(at - usable.begin());
    auto pressed = [](Key arrow, Key letter, PadButton pad) {
        return Input::GetKeyDown(arrow) || Input::GetKeyDown(letter) || Input::GetPadButtonDown(pad);
    };
    // Adding count before the modulo keeps the operand non-negative: with four widgets, up from
    // index 0 gives (0 + 4 - 1) % 4 = 3, the last one.
    if (pressed(Key::UpArrow, Key::W, PadButton::DpadUp)) Focus(usable[(index + count - 1) % count]);
    else if (pressed(Key::DownArrow, Key::S, PadButton::DpadDown)) Focus(usable[(index + 1) % count]);
    else if (pressed(Key::LeftArrow, Key::A, PadButton::DpadLeft)) Step(*focused_, -1);
    else if (pressed(Key::RightArrow, Key::D, PadButton::DpadRight)) Step(*focused_, 1);
    // Not Space: in the house it drops the held item, and the pause panel must not do that.
    else if (Input::GetKeyDown(Key::Return) || Input::GetPadButtonDown(PadButton::A)) Activate(*focused_);
    else if ((Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(PadButton::B)) && backButton &&
             backButton->isActiveAndEnabled())
        backButton->onClick.Raise();
}

// Taken after Update, so the next Update still sees typing_ true when the field lost focus in
// between.
void MenuNavigation::LateUpdate() { typing_ = AnyFieldFocused(); }

// A null item hides the mark but leaves its parent unchanged.
void MenuNavigation::Focus(platform::Selectable* item) {
    focused_ = item;
    if (!focusMark) return;
    focusMark->SetActive(item != nullptr);
    if (item) focusMark->transform().SetParent(&item->transform(), false);
}

void MenuNavigation::Activate(platform::Selectable& item) {
    // Raises the same event that subscribers to the button listen to; a dropdown or slider falls
    // through to a step forward.
    if (auto* button = dynamic_cast<platform::Button*>(&item)) button->onClick.Raise();
    else if (auto* toggle = dynamic_cast<platform::Toggle*>(&item)) toggle->SetIsOn(!toggle->isOn());
    else if (auto* field = dynamic_cast<platform::InputField*>(&item)) field->ActivateInputField();
    else Step(item, 1);
}

void MenuNavigation::Step(platform::Selectable& item, int direction) {
    if (auto* dropdown = dynamic_cast<platform::Dropdown*>(&item)) {
        const int count = static_cast<int>(dropdown->options.size());
        // Wraps at both ends: with three options, left from 0 gives (0 - 1 + 3) % 3 = 2. An empty
        // dropdown is left alone, avoiding a modulo by zero.
        if (count > 0) dropdown->SetValue((dropdown->value() + direction + count) % count);
    } else if (auto* slider = dynamic_cast<platform::Slider*>(&item)) {
        slider->SetValue(slider->value() + direction * sliderStep);
    } else if (auto* toggle = dynamic_cast<platform::Toggle*>(&item)) {
        // Left means off and right means on, whatever the present state; only Activate flips it.
        toggle->SetIsOn(direction > 0);
    }
}

}  // namespace menus
