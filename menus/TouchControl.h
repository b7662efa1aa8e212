#pragma once

#include "menus/TouchLayout.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/ui/IPointerHandler.h"

namespace menus {

// One on-screen control as the layout places it. With growing on, a button swells while a thumb holds it, so a
// thumb that slides a little as it lifts still lets go over the button and the press counts.
class TouchControl : public platform::Behaviour, public platform::IPointerHandler {
public:
    static constexpr float kGrowth = 1.25f;

    TouchLayout::Control control = TouchLayout::Control::Crouch;
    // The joystick keeps its size: its ring is the reach of the knob.
    bool canGrow = true;

    // Places the control on its canvas as the layout says (its parent is the canvas).
    void Place(const TouchLayout& layout);
    bool grown() const { return held_ > 0 && grows_; }

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ShowSize();
    platform::Vector2 restingSize_{100, 100};
    bool grows_ = false;
    int held_ = 0;  // fingers on the control
    bool shownGrown_ = false;
};

}  // namespace menus
