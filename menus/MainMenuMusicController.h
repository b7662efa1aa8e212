#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
class Toggle;
}  // namespace platform

namespace menus {

// The main menu's switch between the original music and the horror music.
class MainMenuMusicController : public platform::Behaviour {
public:
    static constexpr const char* MUSIC_PREF_KEY = "ShowOriginalMusic";

    platform::GameObject* originalMusicObject = nullptr;
    platform::GameObject* horrorMusicObject = nullptr;
    platform::Toggle* musicToggle = nullptr;

    void OnToggleValueChanged(bool isOn);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace menus
