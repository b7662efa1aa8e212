/*
 * Forwards presses and drags to the editor, which holds the layout; without an editor both do
 * nothing.
 */
#include "menus/TouchLayoutHandle.h"

#include "menus/TouchLayoutEditor.h"
#include "platform/ui/PointerEventData.h"

namespace menus {

void TouchLayoutHandle::OnPointerDown(const platform::PointerEventData&) {
    if (editor) editor->Select(control);
}

void TouchLayoutHandle::OnDrag(const platform::PointerEventData& event) {
    // The delta goes on in screen pixels, as Drag expects, not canvas units.
    if (editor) editor->Drag(control, event.delta);
}

}  // namespace menus
