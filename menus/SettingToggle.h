#pragma once

#include "menus/IntSetting.h"
#include "platform/core/Behaviour.h"

namespace platform {
class Toggle;
}

namespace menus {

// A check box of the settings panel for an on/off setting: shows the stored value whenever its page comes
// up, stores each change at once.
class SettingToggle : public platform::Behaviour {
public:
    platform::Toggle* toggle = nullptr;
    IntSetting setting{"", 0, 0, 1};

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace menus
