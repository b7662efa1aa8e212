#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Slider;
class Text;
class Toggle;
}  // namespace platform

namespace menus {

// The settings page of the look, the pad and the captions: each widget writes its own stored key at once and
// shows the stored value whenever the panel opens.
class ControlOptionsPage : public platform::Behaviour {
public:
    platform::Toggle* invertMouseToggle = nullptr;
    platform::Slider* padSpeedSlider = nullptr;
    platform::Text* padSpeedText = nullptr;
    platform::Toggle* padInvertToggle = nullptr;
    platform::Toggle* rumbleToggle = nullptr;
    platform::Toggle* captionsToggle = nullptr;
    platform::Toggle* captionsLargeToggle = nullptr;

    // The widgets as the store has them.
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowSpeed(float value);
};

}  // namespace menus
