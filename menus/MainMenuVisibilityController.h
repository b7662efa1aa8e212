#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class Toggle;
}

namespace menus {

// The main menu's three toggles for the house's optional objects; toggle i stores entry i.
class MainMenuVisibilityController : public platform::Behaviour {
public:
    static constexpr const char* SaveKey = "ObjectsVisibility";

    std::vector<platform::Toggle*> objectToggles;

    // Rewrites the whole record, keeping the other entries as stored.
    void SaveVisibilityState(int objectIndex, bool isVisible);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int UsedToggles() const;
};

}  // namespace menus
