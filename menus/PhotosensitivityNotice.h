#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace menus {

// The photosensitivity notice, shown over the menu of a window's run until the player has read it once;
// the menu behind it waits. Headless runs, screenshot runs and tests never see it.
class PhotosensitivityNotice : public platform::Behaviour {
public:
    platform::GameObject* notice = nullptr;
    platform::Button* okButton = nullptr;
    platform::GameObject* menu = nullptr;  // held hidden while the notice shows

    bool showing() const { return showing_; }
    void Dismiss();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool showing_ = false;
};

}  // namespace menus
