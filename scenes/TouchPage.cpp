#include "scenes/TouchPage.h"

#include "menus/TouchLayoutEditor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/SettingsPanel.h"
#include "scenes/TouchLayoutPage.h"

namespace scenes {

void TouchPage::Build(SettingsPanel& panel) {
    SettingsPage& page = panel.AddPage("Touch", {"触控", "Touch"});
    auto& open = page.Visit(MenuWidgets::Button(*page.root, "Touch Layout Button", {"调整触控布局", "Arrange the controls"},
                                                SettingsPage::Row(0), 420));
    menus::TouchLayoutEditor& editor = AddTouchLayoutPage(panel.panel().scene());
    // The panel stays open under the layout page, only out of sight and out of the fingers' way, so that
    // whatever closes the panel meanwhile finds it as it left it.
    editor.coveredPanel = &panel.panel().AddComponent<platform::CanvasGroup>();
    open.onClick.Subscribe(&editor, [&editor] { editor.Open(); });
}

}  // namespace scenes
