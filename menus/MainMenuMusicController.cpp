/*
 * Shows the stored music choice on a toggle and stores each change. Start sets the toggle,
 * subscribes, then applies the choice to both music objects; later changes arrive through
 * OnToggleValueChanged. A missing key counts as 0, the horror music.
 */
#include "menus/MainMenuMusicController.h"

#include "menus/MusicChoice.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Toggle.h"

namespace menus {

void MainMenuMusicController::Start() {
    const bool original = platform::StoredSettings::GetInt(MUSIC_PREF_KEY, 0) == 1;
    if (musicToggle) {
        // Silent and before the subscription, so showing the stored choice does not save it.
        musicToggle->SetIsOnWithoutNotify(original);
        musicToggle->onValueChanged.Subscribe(this, [this](bool isOn) { OnToggleValueChanged(isOn); });
    }
    ShowMusicPair(originalMusicObject, horrorMusicObject, original);
}

void MainMenuMusicController::OnDestroy() {
    if (platform::Alive(musicToggle)) musicToggle->onValueChanged.Unsubscribe(this);
}

void MainMenuMusicController::OnToggleValueChanged(bool isOn) {
    ShowMusicPair(originalMusicObject, horrorMusicObject, isOn);
    platform::StoredSettings::SetInt(MUSIC_PREF_KEY, isOn ? 1 : 0);
    platform::StoredSettings::Save();
}

}  // namespace menus
