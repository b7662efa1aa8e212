#pragma once

#include <vector>

#include "menus/GameLanguage.h"
#include "menus/IntSetting.h"
#include "menus/Words.h"
#include "platform/core/Behaviour.h"

namespace platform {
class Dropdown;
}

namespace menus {

// A dropdown of the settings panel for a setting of a few values: option i stores setting.min + i. Shows
// the stored value whenever its page comes up, its options in the chosen language, and stores each change
// at once.
class SettingChoice : public platform::Behaviour {
public:
    platform::Dropdown* dropdown = nullptr;
    IntSetting setting{"", 0, 0, 0};
    std::vector<Words> options;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowOptions();
    Language shownLanguage_ = Language::Chinese;
};

}  // namespace menus
