#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Dropdown;
}

namespace menus {

// The main menu's spawn preset chooser and the plain start.
class MainMenuController : public platform::Behaviour {
public:
    platform::Dropdown* spawnPointDropdown = nullptr;  // required

    void OnSpawnPointChanged(int index);
    void StartGame();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace menus
