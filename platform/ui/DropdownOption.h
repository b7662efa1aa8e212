#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/IPointerHandler.h"

namespace platform {

class Dropdown;

// A row of an open dropdown list (index >= 0) or the screen-wide catcher behind it (index -1).
class DropdownOption : public Behaviour, public IPointerHandler {
public:
    DropdownOption(Dropdown& owner, int index) : owner_(&owner), index_(index) {}
    int index() const { return index_; }
    void OnPointerClick(const PointerEventData& event) override;

private:
    Dropdown* owner_;
    int index_;
};

}  // namespace platform
