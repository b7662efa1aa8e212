#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
class Toggle;
}  // namespace platform

namespace menus {

// The main menu's switch for Crone's presence; her figure in the menu shows the choice.
class CroneShowUIController : public platform::Behaviour {
public:
    static constexpr const char* CroneShowKey = "Crone_Is_Show";

    platform::Toggle* croneToggle = nullptr;
    platform::GameObject* croneInMainMenu = nullptr;

    // Whether Crone walks the house: the stored switch (on when never stored) is exactly 1.
    static bool GetCroneShowState();
    void OnCroneShowStateChange(bool isShow);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateMenuFigure(bool isShow);
};

}  // namespace menus
