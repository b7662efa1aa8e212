/*
 * Maps dropdown positions to setting values and back, refilling the options on enable and whenever
 * Update notices that the language has changed.
 */
#include "menus/SettingChoice.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Dropdown.h"

namespace menus {

void SettingChoice::OnEnable() { ShowOptions(); }

void SettingChoice::Update() {
    if (GameLanguage::Current() != shownLanguage_) ShowOptions();
}

void SettingChoice::ShowOptions() {
    if (!dropdown) return;
    shownLanguage_ = GameLanguage::Current();
    std::vector<std::string> texts;
    for (const Words& w : options) texts.push_back(GameLanguage::Pick(w));
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    // Set after the options exist, and silently, so a refill is not stored as a choice. With min
    // 1, a stored 3 selects index 2.
    dropdown->SetValueWithoutNotify(setting.Read() - setting.min);
}

void SettingChoice::Start() {
    if (dropdown) dropdown->onValueChanged.Subscribe(this, [this](int index) { setting.Write(setting.min + index); });
}

void SettingChoice::OnDestroy() {
    if (platform::Alive(dropdown)) dropdown->onValueChanged.Unsubscribe(this);
}

}  // namespace menus
