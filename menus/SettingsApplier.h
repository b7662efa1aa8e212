#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace menus {

// Carries the stored picture and sound settings to the platform every frame, paused or not, so a change on
// the panel shows and sounds at once: brightness, render scale, frame cap and vertical sync, the four
// volumes, and silence while the window is in the background when that is chosen. The window's mode and
// size follow the store only when it changes, and at the start only once stored, so that F11 and the
// command line keep working.
class SettingsApplier : public platform::Behaviour {
protected:
    void Awake() override { Update(); }
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyWindow();
    int appliedFullscreen_ = -1;
    std::string appliedResolution_;
};

}  // namespace menus
