#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
class Toggle;
}  // namespace platform

namespace menus {

// Music on or off: the music object is active while the stored switch is on.
class MusicToggleController : public platform::Behaviour {
public:
    platform::Toggle* musicToggle = nullptr;
    platform::GameObject* musicObject = nullptr;
    std::string saveKey = "MusicEnabled";

    void OnMusicToggleChanged(bool isOn);

protected:
    void Start() override { InitToggle(); }
    void OnDestroy() override;

private:
    void InitToggle();
};

}  // namespace menus
