/*
 * Holds a copy of the touch layout and places the scene's controls by it. Apply replaces the copy
 * and passes the gyroscope choices on, while Place alone is repeated when the screen's size
 * changes; closing the editor loads the stored layout afresh.
 */
#include "menus/TouchControls.h"

#include "menus/TouchControl.h"
#include "menus/TouchLayoutEditor.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerMovement.h"

namespace menus {

void TouchControls::Start() {
    Apply(TouchLayout::Load());
    if (editor) editor->onClosed.Subscribe(this, [this] { Apply(TouchLayout::Load()); });
}

void TouchControls::OnDestroy() {
    if (editor) editor->onClosed.Unsubscribe(this);
}

// Runs while paused too: the editor's changes and a turned screen show at once.
void TouchControls::Update() {
    if (platform::Screen::width() != placedWidth_ || platform::Screen::height() != placedHeight_) Place();
}

void TouchControls::Apply(const TouchLayout& layout) {
    layout_ = layout;
    Place();
    if (playerMovement) {
        playerMovement->useGyroLook = layout_.gyroLook;
        playerMovement->gyroSensitivity = layout_.gyroSensitivity;
    }
}

void TouchControls::Place() {
    // Remembered so that Update places the controls again only after another change of size.
    placedWidth_ = platform::Screen::width();
    placedHeight_ = platform::Screen::height();
    for (TouchControl* control : controls)
        if (control) control->Place(layout_);
    if (lookField) {
        // Anchors are fractions of the parent's width: 0.5 to 1 for the right hand, 0 to 0.5 for
        // the left.
        lookField->anchorMin = {layout_.leftHanded ? 0.0f : 0.5f, 0};
        lookField->anchorMax = {layout_.leftHanded ? 0.5f : 1.0f, 1};
    }
}

}  // namespace menus
