/*
 * Fills the sound tab with sliders for the stored volumes and a switch for muting in the
 * background.
 */
#include "scenes/SoundPage.h"

#include "menus/GameSettings.h"
#include "scenes/SettingRows.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

using G = menus::GameSettings;

namespace {

// Shows a stored fraction as a percentage: 0.8 appears as 80, and 35 is written as 0.35. The
// lambdas keep a reference to `setting` beyond this call, so pass an object that outlives the
// page, not a temporary.
void Volume(SettingsPage& page, int row, const std::string& name, const menus::Words& text,
            const menus::FloatSetting& setting) {
    SettingRows::Slider(page, row, name, text, 0, 100, "%", [&setting] { return setting.Read() * 100; },
                        [&setting](float v) { setting.Write(v / 100); });
}

}  // namespace

void SoundPage::Build(SettingsPanel& panel) {
    SettingsPage& page = panel.AddPage("Sound", {"声音", "Sound"});
    Volume(page, 0, "Master Volume", {"总音量", "Master volume"}, G::kMasterVolume);
    Volume(page, 1, "Music Volume", {"音乐", "Music"}, G::kMusicVolume);
    Volume(page, 2, "Effects Volume", {"音效", "Effects"}, G::kEffectsVolume);
    Volume(page, 3, "Voices Volume", {"人声", "Voices"}, G::kVoicesVolume);
    SettingRows::Toggle(page, 4, "Mute In Background", {"后台时静音", "Mute in background"}, G::MuteOnFocusLoss());
}

}  // namespace scenes
