/*
 * Ties the page's widgets to the settings store in both directions. Start subscribes a handler to
 * each toggle and to the slider, which writes the new value and saves at once. Refresh goes the
 * other way, setting the widgets without notifying, so showing a value never stores it again; it
 * runs at the end of Start and on each enable. Any widget may be left unset, and the
 * subscriptions, made under this page's address, are dropped in OnDestroy.
 */
#include "menus/ControlOptionsPage.h"

#include <cmath>
#include <string>

#include "menus/Captions.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/Controls.h"

namespace menus {

using player::Controls;

namespace {

// The handler keeps the key pointer, not a copy of its characters, so the key must outlive the
// subscription.
void Store(platform::Toggle* toggle, const void* owner, const char* key) {
    if (!toggle) return;
    toggle->onValueChanged.Subscribe(owner, [key](bool on) {
        platform::StoredSettings::SetInt(key, on ? 1 : 0);
        platform::StoredSettings::Save();
    });
}

void Show(platform::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

void ControlOptionsPage::Start() {
    Store(invertMouseToggle, this, Controls::kInvertMouseYKey);
    Store(padInvertToggle, this, Controls::kPadInvertYKey);
    Store(rumbleToggle, this, Controls::kRumbleKey);
    Store(captionsToggle, this, Captions::kEnabledKey);
    Store(captionsLargeToggle, this, Captions::kLargeKey);
    if (padSpeedSlider) {
        // The limits are set before the handler is subscribed, so a change of value they might
        // cause is not stored.
        padSpeedSlider->SetMinValue(Controls::kMinPadLookSpeed);
        padSpeedSlider->SetMaxValue(Controls::kMaxPadLookSpeed);
        padSpeedSlider->onValueChanged.Subscribe(this, [this](float v) {
            platform::StoredSettings::SetFloat(Controls::kPadLookSpeedKey, v);
            platform::StoredSettings::Save();
            ShowSpeed(v);
        });
    }
    Refresh();
}

void ControlOptionsPage::OnEnable() { Refresh(); }

void ControlOptionsPage::Refresh() {
    Show(invertMouseToggle, Controls::InvertMouseY());
    Show(padInvertToggle, Controls::PadInvertY());
    Show(rumbleToggle, Controls::RumbleEnabled());
    Show(captionsToggle, Controls::ReadSwitch(Captions::kEnabledKey, false));
    Show(captionsLargeToggle, Controls::ReadSwitch(Captions::kLargeKey, false));
    if (padSpeedSlider) padSpeedSlider->SetValueWithoutNotify(Controls::PadLookSpeed());
    ShowSpeed(Controls::PadLookSpeed());
}

void ControlOptionsPage::ShowSpeed(float value) {
    // Rounded to the nearest whole number, halves away from zero: 2.5 shows as 3, where the cast
    // alone would give 2. Only the label is rounded; the stored value keeps its fraction.
    if (padSpeedText) padSpeedText->text = std::to_string(static_cast<int>(std::lround(value)));
}

void ControlOptionsPage::OnDestroy() {
    for (platform::Toggle* t : {invertMouseToggle, padInvertToggle, rumbleToggle, captionsToggle, captionsLargeToggle})
        if (t) t->onValueChanged.Unsubscribe(this);
    if (padSpeedSlider) padSpeedSlider->onValueChanged.Unsubscribe(this);
}

}  // namespace menus
