/*
 * Puts together the pages that settings panels share, in the order of the Build calls, with the
 * touch page last and only under the touch scheme.
 */
#include "platform/render/Application.h"
#include "scenes/ComfortPage.h"
#include "scenes/ControlsPages.h"
#include "scenes/LanguagePage.h"
#include "scenes/PicturePage.h"
#include "scenes/SettingsPanel.h"
#include "scenes/SoundPage.h"
#include "scenes/TouchPage.h"

namespace scenes {

void AddCommonSettingsPages(SettingsPanel& panel) {
    PicturePage::Build(panel);
    SoundPage::Build(panel);
    ComfortPage::Build(panel);
    LanguagePage::Build(panel);
    ControlsPages::Build(panel);
    if (platform::Application::isTouchScheme()) TouchPage::Build(panel);
}

}  // namespace scenes
