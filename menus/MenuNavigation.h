#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
class GameObject;
class Selectable;
}  // namespace platform

namespace menus {

// Works a menu panel without a pointer: the arrow keys, W and S or a gamepad's D-pad move a mark from widget
// to widget, Return (the pad's A) works the marked one, left and right step a dropdown or slider, and Escape
// (the pad's B) presses the panel's back button. Sits on the panel, so only the panel on screen listens.
class MenuNavigation : public platform::Behaviour {
public:
    std::vector<platform::Selectable*> items;      // top to bottom; hidden or disabled ones are passed over
    platform::GameObject* focusMark = nullptr;     // moved onto the marked widget
    platform::Button* backButton = nullptr;
    float sliderStep = 1;

    platform::Selectable* focused() const { return focused_; }

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::vector<platform::Selectable*> Usable() const;
    void Focus(platform::Selectable* item);
    void Activate(platform::Selectable& item);
    void Step(platform::Selectable& item, int direction);
    bool AnyFieldFocused() const;

    platform::Selectable* focused_ = nullptr;
    std::uint64_t enabledFrame_ = 0;
    bool typing_ = false;
};

}  // namespace menus
