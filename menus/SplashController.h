#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
}

namespace menus {

// A timed splash: after a pause its picture comes up, and a little later the main menu loads.
class SplashController : public platform::Behaviour {
public:
    float waitBeforeShow = 4;
    float waitBeforeLoad = 3;
    platform::GameObject* endingObject = nullptr;

    static constexpr int MAIN_MENU_SCENE = 0;

protected:
    void Start() override;

private:
    platform::Routine ShowThenLoad();
};

}  // namespace menus
