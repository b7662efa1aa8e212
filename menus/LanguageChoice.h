#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Dropdown;
}

namespace menus {

// The language dropdown: each language under its own name, the stored (or the system's) one chosen.
class LanguageChoice : public platform::Behaviour {
public:
    platform::Dropdown* dropdown = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace menus
