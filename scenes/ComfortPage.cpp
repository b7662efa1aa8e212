/*
 * Fills the settings panel's Comfort page with three toggles and a slider, each bound to a stored
 * game setting.
 */
#include "scenes/ComfortPage.h"

#include "menus/GameSettings.h"
#include "scenes/SettingRows.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

using G = menus::GameSettings;

void ComfortPage::Build(SettingsPanel& panel) {
    SettingsPage& page = panel.AddPage("Comfort", {"舒适", "Comfort"});
    SettingRows::Toggle(page, 0, "Reduce Flashing", {"减少闪烁", "Reduce flashing"}, G::kReduceFlashing);
    SettingRows::Slider(page, 1, "Camera Shake", {"镜头晃动", "Camera shake"}, 0, 100, "%",
                        [] { return static_cast<float>(G::kCameraShake.Read()); },
                        [](float v) { G::kCameraShake.Write(static_cast<int>(v)); });
    SettingRows::Toggle(page, 2, "Crosshair Dot", {"准星圆点", "Crosshair dot"}, G::kCrosshairDot);
    SettingRows::Toggle(page, 3, "Noise Display", {"显示声响", "Show noises"}, G::kNoiseDisplay);
}

}  // namespace scenes
