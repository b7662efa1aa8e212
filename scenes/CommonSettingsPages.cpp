#include "scenes/LanguagePage.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

void AddCommonSettingsPages(SettingsPanel& panel) {
    LanguagePage::Build(panel);
}

}  // namespace scenes
