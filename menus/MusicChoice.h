#pragma once

namespace platform {
class GameObject;
}

namespace menus {

// Exactly one of the two plays; either may be missing.
void ShowMusicPair(platform::GameObject* originalMusicObject, platform::GameObject* horrorMusicObject, bool original);

}  // namespace menus
