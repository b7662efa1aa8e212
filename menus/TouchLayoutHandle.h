#pragma once

#include "menus/TouchLayout.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/IPointerHandler.h"

namespace menus {

class TouchLayoutEditor;

// A control's stand-in on the layout page: pressing picks it for resizing, dragging moves it.
class TouchLayoutHandle : public platform::Behaviour, public platform::IPointerHandler {
public:
    TouchLayoutEditor* editor = nullptr;
    TouchLayout::Control control = TouchLayout::Control::Joystick;

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnDrag(const platform::PointerEventData& event) override;
};

}  // namespace menus
