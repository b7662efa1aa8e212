/*
 * Builds the settings panel a game scene opens when paused and hands its widgets to a
 * SettingsManager, which it returns. The scene's own page is added first, so it is the one Finish
 * shows; the shared pages and the two bottom buttons follow. On the touch scheme it also gathers
 * the scene's controls beforehand and links them to the layout editor afterwards.
 */
#include "scenes/PausePanel.h"

#include "menus/MusicToggleController.h"
#include "menus/SettingsManager.h"
#include "menus/TouchControls.h"
#include "menus/TouchLayoutEditor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "scenes/HouseTouchLayout.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

using platform::GameObject;
using W = MenuWidgets;

menus::SettingsManager& AddPausePanel(platform::Scene& scene, const PausePanelRefs& refs) {
    menus::TouchControls* places = refs.touch ? &HouseTouchLayout::Gather(scene, refs.playerMovement) : nullptr;

    GameObject& canvas = W::Canvas("Settings Canvas", 70);
    SettingsPanel panel(canvas, "Settings Panel", {});
    SettingsPage& game = panel.AddPage("Pause", {"暂停", "Paused"});
    platform::Text* valueText = nullptr;
    auto& slider = game.Visit(W::Slider(*game.root, "Sensitivity", {"灵敏度", "Look speed"}, SettingsPage::Row(0), &valueText));
    auto& musicOn = game.Visit(W::Toggle(*game.root, "Music Toggle", {"音乐", "Music"}, SettingsPage::Row(1)));
    AddCommonSettingsPages(panel);
    auto& resume = panel.AddButton("Continue", {"继续", "Continue"}, -150);
    auto& exit = panel.AddButton("Exit", {"回到主菜单", "Main menu"}, 150);
    // Finish reads the pages' items and the footer as they stand, so every Visit and AddButton has
    // to come before it. Null leaves Escape no back button to press.
    panel.Finish(nullptr);

    auto& settings = scene.CreateObject("Settings").AddComponent<menus::SettingsManager>();
    settings.settingsPanel = &panel.panel();
    settings.sensitivitySlider = &slider;
    settings.sensitivityValueText = valueText;
    settings.continueButton = &resume;
    settings.exitButton = &exit;
    settings.playerMovement = refs.playerMovement;
    // Assigned before the touch block appends its corner; the other way round, this line would
    // overwrite that entry.
    settings.uiObjectsToHide = refs.playerUIs;
    if (refs.touch) {
        GameObject& corner = W::Group(canvas, "Settings Corner");
        // At the top's middle: the corners hold the frame counter and the minimap, the sides the thumbs' controls.
        auto& open = W::Button(corner, "Settings Button", {"设置", "Settings"}, {0, -40}, 180);
        auto* rect = open.gameObject().GetComponent<platform::RectTransform>();
        // With both anchors on one point, the button's {0, -40} counts from the middle of the top
        // edge.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        settings.settingsButton = &open;
        settings.uiObjectsToHide.push_back(&corner);
    }
    // The editor is found by name: if its object is renamed, the link stays unset without an
    // error.
    if (places)
        if (GameObject* editor = scene.Find("Touch Layout Editor"))
            places->editor = editor->GetComponent<menus::TouchLayoutEditor>();

    // Not on the panel: the stored switch must reach the music before the panel is first opened.
    auto& musicSwitch = settings.gameObject().AddComponent<menus::MusicToggleController>();
    musicSwitch.musicToggle = &musicOn;
    musicSwitch.musicObject = refs.music;
    return settings;
}

}  // namespace scenes
