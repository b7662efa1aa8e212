#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
}

namespace menus {

// Shows or hides the house's three optional objects as the menu stored them; all shown when never stored.
class TargetObjectsVisibility : public platform::Behaviour {
public:
    static constexpr const char* SaveKey = "ObjectsVisibility";

    std::vector<platform::GameObject*> targetObjects;

protected:
    void Start() override;
};

}  // namespace menus
