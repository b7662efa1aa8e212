#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Display.h"

namespace platform {
class Dropdown;
}

namespace menus {

// The window-size dropdown: the sizes the display offers (and the window's own, if it is none of them), the
// stored one (or else the window's own) chosen; a choice is stored as "1280x720" and the window takes it at once.
// Without a display to ask it offers the size drawn at, and nothing to choose.
class ResolutionChoice : public platform::Behaviour {
public:
    platform::Dropdown* dropdown = nullptr;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<platform::Display::Resolution> sizes_;
};

}  // namespace menus
