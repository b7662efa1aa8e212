/*
 * Assembles the panel in steps: AddPage returns an empty page for the caller to fill, AddButton
 * extends the bottom row, and Finish hands everything collected to a SettingsPages component.
 * Tabs, marks and pages share one index, which Finish relies on, so they must grow together.
 */
#include "scenes/SettingsPanel.h"

#include <memory>

#include "menus/MenuNavigation.h"
#include "menus/SettingsPages.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace scenes {

using platform::GameObject;
using W = MenuWidgets;

SettingsPanel::SettingsPanel(GameObject& canvas, const std::string& name, platform::Vector2 position)
    : panel_(&W::Panel(canvas, name, {0.5f, 0.5f}, {kWidth, kHeight}, position)) {}

SettingsPage& SettingsPanel::AddPage(const std::string& name, const menus::Words& title) {
    const float gap = 6;
    // Counted from the panel's middle: the first tab lies at -450 + 16 + 59 = -375, the next 124
    // further right at -251. Seven fit; an eighth would pass the right edge at 450.
    const float x = -kWidth / 2 + 16 + kTabWidth / 2 + static_cast<float>(tabs_.size()) * (kTabWidth + gap);
    GameObject* mark = nullptr;
    tabs_.push_back(&W::Tab(*panel_, name + " Tab", title, {x, -40}, kTabWidth, &mark));
    tabMarks_.push_back(mark);
    auto page = std::make_unique<SettingsPage>();
    page->root = &W::Group(*panel_, name + " Page");
    pages_.push_back(std::move(page));
    return *pages_.back();
}

platform::Button& SettingsPanel::AddButton(const std::string& name, const menus::Words& text, float x, float width) {
    // 620 below the panel's top, which is 40 above its bottom edge.
    auto& button = W::Button(*panel_, name, text, {x, -(kHeight - 40)}, width);
    buttons_.push_back(&button);
    return button;
}

menus::SettingsPages& SettingsPanel::Finish(platform::Button* back) {
    auto& navigation = panel_->AddComponent<menus::MenuNavigation>();
    navigation.focusMark = &W::FocusMark(*panel_);
    navigation.backButton = back;
    auto& pages = panel_->AddComponent<menus::SettingsPages>();
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages.pages.push_back({.tab = tabs_[i], .tabMark = tabMarks_[i], .root = pages_[i]->root, .items = pages_[i]->items});
    pages.footer = buttons_;
    pages.navigation = &navigation;
    // Comes last, once the pages, footer and navigation are set.
    pages.ShowPage(0);
    return pages;
}

}  // namespace scenes
