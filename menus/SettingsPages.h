#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
class GameObject;
class Selectable;
}  // namespace platform

namespace menus {

class MenuNavigation;

// The settings panel's pages behind a row of tabs: one page shows at a time, its tab marked. The panel's
// keyboard and gamepad path runs from the shown page's tab over its widgets to the panel's own buttons;
// left and right on the tab turn to the page beside it.
class SettingsPages : public platform::Behaviour {
public:
    struct Page {
        platform::Button* tab = nullptr;
        platform::GameObject* tabMark = nullptr;  // shown under the tab of the page on screen
        platform::GameObject* root = nullptr;
        std::vector<platform::Selectable*> items;  // top to bottom
    };
    std::vector<Page> pages;
    std::vector<platform::Selectable*> footer;  // the buttons under every page
    MenuNavigation* navigation = nullptr;

    void ShowPage(int index);
    int shownPage() const { return shown_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int shown_ = -1;
};

}  // namespace menus
