/*
 * Reads the stored flag at start and hands both music objects to ShowMusicPair; a missing key
 * means horror.
 */
#include "menus/GameSceneMusicController.h"

#include "menus/MusicChoice.h"
#include "platform/core/StoredSettings.h"

namespace menus {

bool GameSceneMusicController::OriginalChosen() { return platform::StoredSettings::GetInt(MUSIC_PREF_KEY, 0) == 1; }

void GameSceneMusicController::Start() { ShowMusicPair(originalMusicObject, horrorMusicObject, OriginalChosen()); }

}  // namespace menus
