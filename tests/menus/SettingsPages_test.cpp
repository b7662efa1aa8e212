/*
 * Builds a three-page settings panel in code and drives it by raised tab clicks and by key
 * presses, then checks which page shows and which widgets the navigation walks. The fixture's
 * constructor wires pages, footer and navigation and runs one frame; after that Tap feeds keys in
 * and Shown reads the outcome. Each test builds a panel of its own, so no page or focus carries
 * over.
 */
#include <vector>

#include <gtest/gtest.h>

#include "menus/MenuNavigation.h"
#include "menus/SettingsPages.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "support/SceneFixture.h"

namespace {

// Three pages of one toggle each behind their tabs, and a back button under them.
struct PagesWorld : test_support::SceneFixture {
    menus::SettingsPages* pages = nullptr;
    menus::MenuNavigation* navigation = nullptr;
    std::vector<platform::Toggle*> toggles;
    platform::Button* back = nullptr;

    PagesWorld() {
        Load([this](platform::Scene& s) {
            auto& panel = s.CreateObject("Panel");
            navigation = &panel.AddComponent<menus::MenuNavigation>();
            pages = &panel.AddComponent<menus::SettingsPages>();
            for (int i = 0; i < 3; ++i) {
                const std::string n = std::to_string(i);
                menus::SettingsPages::Page p;
                p.tab = &s.CreateObject("Tab " + n, &panel.transform()).AddComponent<platform::Button>();
                p.tabMark = &s.CreateObject("Mark " + n, &p.tab->transform());
                p.root = &s.CreateObject("Page " + n, &panel.transform());
                toggles.push_back(&s.CreateObject("Toggle " + n, &p.root->transform()).AddComponent<platform::Toggle>());
                p.items = {toggles.back()};
                pages->pages.push_back(p);
            }
            back = &s.CreateObject("Back", &panel.transform()).AddComponent<platform::Button>();
            pages->footer = {back};
            pages->navigation = navigation;
        });
        Frames(1);
    }
    // Takes two frames, one with the key down and one with it up, so the key is released again
    // before the next Tap.
    void Tap(platform::Key key) {
        engine.RunFrame(1.0f / 60, [key](platform::Input& in) { in.SetKey(key, true); });
        engine.RunFrame(1.0f / 60, [key](platform::Input& in) { in.SetKey(key, false); });
    }
    // Checks on the way that each tab's mark agrees with its page, so every comparison against
    // Shown() tests the marks too.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const auto& p : pages->pages) {
            EXPECT_EQ(p.root->activeSelf(), p.tabMark->activeSelf()) << "a page's tab is marked while it shows";
            out.push_back(p.root->activeSelf());
        }
        return out;
    }
};

using platform::Key;

}  // namespace

TEST(SettingsPages, OnePageShowsAtATimeAndATabClickTurnsToItsPage) {
    PagesWorld w;
    EXPECT_EQ(w.Shown(), (std::vector<bool>{true, false, false}));
    w.pages->pages[2].tab->onClick.Raise();
    EXPECT_EQ(w.Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(w.navigation->items,
              (std::vector<platform::Selectable*>{w.pages->pages[2].tab, w.toggles[2], w.back}))
        << "the path runs from the page's tab over its widgets to the panel's buttons";
}

TEST(SettingsPages, LeftAndRightOnTheTabTurnPagesRoundAndElsewhereWorkTheWidget) {
    PagesWorld w;
    EXPECT_EQ(w.navigation->focused(), w.pages->pages[0].tab);
    w.Tap(Key::LeftArrow);
    EXPECT_EQ(w.Shown(), (std::vector<bool>{false, false, true})) << "from the first page left goes round to the last";
    EXPECT_EQ(w.navigation->focused(), w.pages->pages[2].tab) << "the mark stays on the tabs";
    w.Tap(Key::RightArrow);
    EXPECT_EQ(w.Shown(), (std::vector<bool>{true, false, false}));
    w.Tap(Key::DownArrow);
    // An ASSERT, because the right arrow further down tests the widget only if the focus has
    // really left the tab.
    ASSERT_EQ(w.navigation->focused(), w.toggles[0]);
    // Switched off first so that the right arrow has something to change: the toggle must come
    // back on while page 0 stays in view.
    w.toggles[0]->SetIsOn(false);
    w.Tap(Key::RightArrow);
    EXPECT_EQ(w.Shown(), (std::vector<bool>{true, false, false})) << "off the tab, right works the widget only";
    EXPECT_TRUE(w.toggles[0]->isOn());
}
