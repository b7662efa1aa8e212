/*
 * Gives two music objects opposite active states from one flag, skipping whichever pointer is
 * null.
 */
#include "menus/MusicChoice.h"

#include "platform/core/GameObject.h"

namespace menus {

void ShowMusicPair(platform::GameObject* originalMusicObject, platform::GameObject* horrorMusicObject, bool original) {
    if (originalMusicObject) originalMusicObject->SetActive(original);
    if (horrorMusicObject) horrorMusicObject->SetActive(!original);
}

}  // namespace menus
