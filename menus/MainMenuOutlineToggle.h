#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Toggle;
}

namespace menus {

// The main menu's outline switch.
class MainMenuOutlineToggle : public platform::Behaviour {
public:
    platform::Toggle* outlineToggle = nullptr;  // the toggle on this object when unset

    void EnableOutline();
    void DisableOutline();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool isOn);
};

}  // namespace menus
