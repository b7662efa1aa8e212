#include "scenes/LanguagePage.h"

#include "menus/LanguageChoice.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

void LanguagePage::Build(SettingsPanel& panel) {
    SettingsPage& page = panel.AddPage("Language", {"语言", "Language"});
    auto& dropdown = page.Visit(MenuWidgets::Dropdown(*page.root, "Language Choice", {"语言", "Language"}, SettingsPage::Row(0)));
    // On the panel rather than the page: the choice is read when the panel first opens, whichever page shows.
    panel.panel().AddComponent<menus::LanguageChoice>().dropdown = &dropdown;
}

}  // namespace scenes
