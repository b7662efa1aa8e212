/*
 * Fills one settings page with the choices for a new game and returns pointers to the widgets, so
 * the main menu can wire them to its behaviours.
 */
#include "scenes/MenuChoicesPage.h"

#include "menus/GameSettings.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "scenes/SettingRows.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

using W = MenuWidgets;

// The struct owns nothing: the widgets belong to the page, and the pointers are good as long as it
// exists. Each widget goes through Visit and takes a row number of its own, from 0 to 9.
MenuChoicesPage MenuChoicesPage::Build(SettingsPage& page) {
    using P = SettingsPage;
    platform::GameObject& root = *page.root;
    MenuChoicesPage c;
    c.presets = &page.Visit(W::Dropdown(root, "Spawn Preset", {"物品布局", "Item layout"}, P::Row(0)));
    c.seed = &page.Visit(W::InputField(root, "Seed", {"种子", "Seed"}, {"可留空", "optional"}, P::Row(1)));
    c.music = &page.Visit(W::Toggle(root, "Music Toggle", {"音乐", "Music"}, P::Row(2)));
    c.originalMusic = &page.Visit(W::Toggle(root, "Original Music Toggle", {"原版音乐", "Original music"}, P::Row(3)));
    c.crone = &page.Visit(W::Toggle(root, "Crone Toggle", {"老妪出没", "Crone hunts"}, P::Row(4)));
    c.objects = {
        &page.Visit(W::Toggle(root, "Object 0", {"走廊的画像", "Hall portrait"}, P::Row(5))),
        &page.Visit(W::Toggle(root, "Object 1", {"客厅的摇椅", "Rocking chair"}, P::Row(6))),
        &page.Visit(W::Toggle(root, "Object 2", {"童床上的娃娃", "Doll on the bed"}, P::Row(7))),
    };
    c.outlines = &page.Visit(W::Toggle(root, "Outline Toggle", {"物品轮廓", "Item outlines"}, P::Row(8)));
    // Difficulty has no pointer in the result because its row is given the setting directly.
    SettingRows::Choice(page, 9, "Difficulty", {"难度", "Difficulty"}, menus::GameSettings::kDifficulty,
                        {{"简单", "Easy"}, {"普通", "Normal"}, {"困难", "Hard"}});
    return c;
}

}  // namespace scenes
