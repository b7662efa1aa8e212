/*
 * Switches a panel between pages and keeps the navigation path in step with the page on show. Tab
 * clicks and the left and right keys both end in ShowPage, which records the index in shown_ and
 * refills the navigation's items; Update uses that index to tell whether the shown page's tab has
 * the focus.
 */
#include "menus/SettingsPages.h"

#include "menus/MenuNavigation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace menus {

void SettingsPages::Start() {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        if (pages[i].tab) pages[i].tab->onClick.Subscribe(this, [this, i] { ShowPage(i); });
    // Reopening the panel finds the page it was left on.
    ShowPage(shown_ < 0 ? 0 : shown_);
}

void SettingsPages::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    shown_ = index;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        if (pages[i].root) pages[i].root->SetActive(i == index);
        if (pages[i].tabMark) pages[i].tabMark->SetActive(i == index);
    }
    if (!navigation) return;
    // assign drops the former page's entries, so its hidden widgets leave the path.
    navigation->items.assign(1, pages[index].tab);
    navigation->items.insert(navigation->items.end(), pages[index].items.begin(), pages[index].items.end());
    navigation->items.insert(navigation->items.end(), footer.begin(), footer.end());
}

void SettingsPages::Update() {
    if (!navigation || shown_ < 0 || navigation->focused() != pages[shown_].tab) return;
    const int count = static_cast<int>(pages.size());
    using platform::Input;
    using platform::Key;
    // Adding count keeps the remainder from going negative: with 3 pages, left from page 0 gives
    // (0 + 3 - 1) % 3 = 2.
    if (Input::GetKeyDown(Key::LeftArrow) || Input::GetKeyDown(Key::A)) ShowPage((shown_ + count - 1) % count);
    else if (Input::GetKeyDown(Key::RightArrow) || Input::GetKeyDown(Key::D)) ShowPage((shown_ + 1) % count);
}

void SettingsPages::OnDestroy() {
    for (const Page& p : pages)
        if (platform::Alive(p.tab)) p.tab->onClick.Unsubscribe(this);
}

}  // namespace menus
