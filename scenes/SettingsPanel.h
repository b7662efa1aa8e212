#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/Words.h"
#include "platform/core/Vector3.h"
#include "scenes/MenuWidgets.h"

namespace platform {
class Button;
class GameObject;
class Selectable;
}  // namespace platform

namespace menus {
class SettingsPages;
}

namespace scenes {

// One page of the settings panel as it is built: its rows go onto `root`, and the widgets the keyboard and
// gamepad visit go into `items`, top to bottom.
struct SettingsPage {
    static constexpr float kTop = 100;  // below the tab row
    static constexpr int kRows = 10;    // rows 0 to 9 fit above the panel's own buttons
    platform::GameObject* root = nullptr;
    std::vector<platform::Selectable*> items;

    static platform::Vector2 Row(int index) { return MenuWidgets::Row(index, kTop); }
    template <class T>
    T& Visit(T& widget) {
        items.push_back(&widget);
        return widget;
    }
};

// The settings panel of the main menu and of the pause, one look in both: a dark box, a row of tabs along
// its top, one page under them, and the panel's own buttons (back, continue, to the menu) along its bottom.
// Each page is a small class of its own that fills a SettingsPage; AddCommonSettingsPages lists the pages
// both panels show.
class SettingsPanel {
public:
    static constexpr float kWidth = 900, kHeight = 660;
    static constexpr float kTabWidth = 118;

    SettingsPanel(platform::GameObject& canvas, const std::string& name, platform::Vector2 position);
    platform::GameObject& panel() const { return *panel_; }

    // A new page behind a new tab at the end of the row.
    SettingsPage& AddPage(const std::string& name, const menus::Words& title);
    // One of the panel's own buttons, `x` from the middle of its bottom row.
    platform::Button& AddButton(const std::string& name, const menus::Words& text, float x, float width = 260);
    // Puts the pages behind their tabs, the first one showing; `back` is what Escape presses, if anything.
    menus::SettingsPages& Finish(platform::Button* back);

private:
    platform::GameObject* panel_;
    // Stable addresses: a page is filled after later ones are added.
    std::vector<std::unique_ptr<SettingsPage>> pages_;
    std::vector<platform::Button*> tabs_;
    std::vector<platform::GameObject*> tabMarks_;
    std::vector<platform::Selectable*> buttons_;
};

// The pages every settings panel has, after the panel's own first page, in the order of their tabs. A new
// page is one more line in it.
void AddCommonSettingsPages(SettingsPanel& panel);

}  // namespace scenes
