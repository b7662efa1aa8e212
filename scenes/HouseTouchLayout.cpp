/*
 * Gives canvases one shared scaling and widgets their phone default slot with a TouchControl tag,
 * then collects the tagged widgets into one TouchControls. Gather finds them by scanning the
 * scene, so it has to run after every Place call.
 */
#include "scenes/HouseTouchLayout.h"

#include "menus/TouchControl.h"
#include "menus/TouchControls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/FixedTouchField.h"

namespace scenes {

using menus::TouchLayout;

void HouseTouchLayout::Scale(platform::Canvas& canvas) {
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
}

void HouseTouchLayout::Place(platform::RectTransform& rect, TouchLayout::Control control) {
    const TouchLayout::Slot& slot = TouchLayout::Default(TouchLayout::Form::Phone, control);
    rect.SetFixed(slot.anchor, slot.size, slot.position);
    auto& placed = rect.gameObject().AddComponent<menus::TouchControl>();
    placed.control = control;
    // The joystick is the one control barred from growing.
    placed.canGrow = control != TouchLayout::Control::Joystick;
}

menus::TouchControls& HouseTouchLayout::Gather(platform::Scene& scene, player::PlayerMovement* movement) {
    auto& controls = scene.CreateObject("Touch Control Places").AddComponent<menus::TouchControls>();
    controls.playerMovement = movement;
    // The look field is recognised by its FixedTouchField. If several objects carry one, the last
    // in scan order wins.
    for (platform::GameObject* o : scene.AllObjects()) {
        if (auto* control = o->GetComponent<menus::TouchControl>()) controls.controls.push_back(control);
        if (o->GetComponent<player::FixedTouchField>()) controls.lookField = o->GetComponent<platform::RectTransform>();
    }
    return controls;
}

}  // namespace scenes
