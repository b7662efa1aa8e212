#pragma once

#include "menus/IntSetting.h"
#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
}

namespace menus {

// Keeps a behaviour enabled, or an object active, exactly while an on/off setting is on, from the first frame
// and at once after a change on the panel. Sits on an object of its own that stays active.
class SettingSwitch : public platform::Behaviour {
public:
    IntSetting setting{"", 0, 0, 1};
    platform::Behaviour* behaviour = nullptr;
    platform::GameObject* object = nullptr;

protected:
    void Start() override { Update(); }
    void Update() override;
};

}  // namespace menus
