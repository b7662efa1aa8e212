/*
 * Shows the setting in a toggle on each enable, silently so that nothing is written back, and
 * stores later changes as 1 or 0.
 */
#include "menus/SettingToggle.h"

#include "platform/core/Scene.h"
#include "platform/ui/Toggle.h"

namespace menus {

void SettingToggle::OnEnable() {
    if (toggle) toggle->SetIsOnWithoutNotify(setting.ReadOn());
}

void SettingToggle::Start() {
    if (toggle) toggle->onValueChanged.Subscribe(this, [this](bool on) { setting.Write(on ? 1 : 0); });
}

void SettingToggle::OnDestroy() {
    if (platform::Alive(toggle)) toggle->onValueChanged.Unsubscribe(this);
}

}  // namespace menus
