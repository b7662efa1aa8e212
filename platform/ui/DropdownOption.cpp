/*
 * Passes a click's index to the owning dropdown, if that is still alive.
 */
#include "platform/ui/DropdownOption.h"

#include "platform/core/Scene.h"
#include "platform/ui/Dropdown.h"

namespace platform {

void DropdownOption::OnPointerClick(const PointerEventData&) {
    if (Alive(owner_)) owner_->Choose(index_);
}

}  // namespace platform
