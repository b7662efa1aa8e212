#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
}

namespace menus {

// Plays the music the menu chose, original or horror; it never writes the choice.
class GameSceneMusicController : public platform::Behaviour {
public:
    static constexpr const char* MUSIC_PREF_KEY = "ShowOriginalMusic";

    platform::GameObject* originalMusicObject = nullptr;
    platform::GameObject* horrorMusicObject = nullptr;

    // The stored choice: the original music rather than the horror piece.
    static bool OriginalChosen();

protected:
    void Start() override;
};

}  // namespace menus
