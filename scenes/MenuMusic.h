#pragma once

#include <string>

namespace platform {
class GameObject;
}

namespace scenes {

// One of the menu's two looping music pieces, unplaced and on the music bus. The main menu plays it loud;
// the house keeps it far under the creaks and her steps. A piece `likelyHeard` is made ahead, beside the
// game; any other is made only if it ever plays (some 1.5 MB each).
platform::GameObject& AddMenuMusicPiece(platform::GameObject& parent, const std::string& name, const char* clip,
                                        float volume, bool likelyHeard = true);

}  // namespace scenes
