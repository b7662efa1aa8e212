#pragma once

#include <vector>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

struct HouseBedsRefs {
    platform::GameObject* playerBody = nullptr;
    std::vector<platform::GameObject*> uiObjectsToHide;
    bool usePCControls = true;
};

// A hiding volume round every bed, each with its own view from under the
// bed, its sounds and its hide button. Returns the buttons' canvas: it
// belongs with the player's controls, hidden between days.
platform::GameObject& AddHouseBeds(platform::Scene& scene, const HouseBedsRefs& refs);

}  // namespace scenes
