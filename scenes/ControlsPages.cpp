/*
 * Lays out the Keys and Controls pages and wires their widgets to the menu components that run
 * them. Each helper adds a page, adds its component to the panel object, then stores pointers to
 * the new widgets in that component's fields. The pages only hold the layout; what a button or
 * toggle does is left to the components.
 */
#include "scenes/ControlsPages.h"

#include <string>

#include "menus/ControlOptionsPage.h"
#include "menus/KeyBindingsPage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/Controls.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

using player::Action;
using player::Controls;
using W = MenuWidgets;

namespace {

// The bindings stand in two columns of five, each an action's name and the button with its key.
constexpr int kPerColumn = 5;
constexpr float kColumn = 215;

void AddKeysPage(SettingsPanel& panel) {
    SettingsPage& page = panel.AddPage("Keys", {"按键", "Keys"});
    // On the panel rather than the page: it waits for a key whichever page shows, once asked to.
    auto& bindings = panel.panel().AddComponent<menus::KeyBindingsPage>();
    // The action's number picks its place: action 7 goes to row 7 % 5 = 2 in the right column, its
    // caption at x 125 and its button at x 330. Ten actions fit; an eleventh would wrap to row 0
    // on the right, on top of the sixth.
    for (int i = 0; i < Controls::kActionCount; ++i) {
        const auto a = static_cast<Action>(i);
        platform::Vector2 at = SettingsPage::Row(i % kPerColumn);
        at.x = i < kPerColumn ? -kColumn : kColumn;
        const std::string name = "Bind " + std::string(Controls::ActionName(a, true));
        W::Label(*page.root, name + " Caption",
                 {std::string(Controls::ActionName(a, false)), std::string(Controls::ActionName(a, true))}, 18,
                 {0.5f, 1}, {230, 40}, {at.x - 90, at.y});
        auto& button = page.Visit(W::Button(*page.root, name, {}, {at.x + 115, at.y}, 170));
        // Buttons and labels are pushed together in Action order, so one index names the same
        // action in both lists.
        bindings.bindButtons.push_back(&button);
        bindings.bindLabels.push_back(button.gameObject().GetComponentInChildren<platform::Text>(true));
    }
    // The row just below the five rows of bindings, with the message line one row further down.
    bindings.restoreButton =
        &page.Visit(W::Button(*page.root, "Restore Keys", {"恢复默认按键", "Restore defaults"}, SettingsPage::Row(kPerColumn), 360));
    platform::Vector2 message = SettingsPage::Row(kPerColumn + 1);
    bindings.messageText = &W::Label(*page.root, "Keys Message", {}, 18, {0.5f, 1}, {840, 40}, message);
}

void AddOptionsPage(SettingsPanel& panel) {
    SettingsPage& page = panel.AddPage("Controls", {"操作", "Controls"});
    // Added to the panel object like the key bindings, not to the page's root.
    auto& options = panel.panel().AddComponent<menus::ControlOptionsPage>();
    platform::GameObject& root = *page.root;
    options.invertMouseToggle = &page.Visit(W::Toggle(root, "Invert Mouse", {"反转鼠标上下", "Invert mouse Y"}, SettingsPage::Row(0)));
    // The slider call also receives the address of padSpeedText, so the component gets the slider
    // and its text from one call.
    options.padSpeedSlider =
        &page.Visit(W::Slider(root, "Pad Look Speed", {"手柄视角速度", "Pad look speed"}, SettingsPage::Row(1), &options.padSpeedText));
    options.padInvertToggle = &page.Visit(W::Toggle(root, "Pad Invert", {"反转手柄上下", "Invert pad Y"}, SettingsPage::Row(2)));
    options.rumbleToggle = &page.Visit(W::Toggle(root, "Rumble", {"手柄震动", "Pad rumble"}, SettingsPage::Row(3)));
    options.captionsToggle = &page.Visit(W::Toggle(root, "Captions", {"声音字幕", "Captions"}, SettingsPage::Row(4)));
    options.captionsLargeToggle = &page.Visit(W::Toggle(root, "Captions Large", {"大号字幕", "Large captions"}, SettingsPage::Row(5)));
}

}  // namespace

void ControlsPages::Build(SettingsPanel& panel) {
    AddKeysPage(panel);
    AddOptionsPage(panel);
}

}  // namespace scenes
