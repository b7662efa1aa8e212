#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
}

namespace menus {

// On the house's game manager: Crone is there only when the menu left her switched on.
class CroneShowManager : public platform::Behaviour {
public:
    platform::GameObject* crone = nullptr;

    void SetCroneShowState(bool isShow);

protected:
    void Awake() override;
};

}  // namespace menus
