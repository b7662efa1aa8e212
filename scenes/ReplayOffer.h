#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace scenes {

class CaptureReplay;

// A button that plays the last capture again: usable once there is one; while it plays, the panel the button
// sits on steps aside and whatever reads the keys under it rests.
class ReplayOffer : public platform::Behaviour {
public:
    platform::Button* button = nullptr;
    CaptureReplay* replay = nullptr;
    platform::GameObject* panel = nullptr;          // hidden while the replay plays
    platform::Behaviour* restingMeanwhile = nullptr;  // switched off while it plays
    bool stopsTime = false;                         // the game is not already stopped under the panel

    void Play();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace scenes
