#include "menus/GameSceneMusicController.h"

#include "menus/MusicChoice.h"
#include "platform/core/StoredSettings.h"

namespace menus {

void GameSceneMusicController::Start() {
    ShowMusicPair(originalMusicObject, horrorMusicObject, platform::StoredSettings::GetInt(MUSIC_PREF_KEY, 0) == 1);
}

}  // namespace menus
