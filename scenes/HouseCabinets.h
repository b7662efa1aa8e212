#pragma once

#include "platform/core/Vector3.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

struct HouseCabinetsRefs {
    platform::GameObject* player = nullptr;
    platform::GameObject* safeKey = nullptr;     // hand objects
    platform::GameObject* cabinetKey = nullptr;
};

// The living room's safe, opened by using it with its key in hand, and the
// guest bedroom's weapon cabinet, which opens by itself once its key is shown
// close by; and on the child's shelf a trap on display beside a carved Crone
// that starts looking round when the trap is clicked.
void AddHouseCabinets(platform::Scene& scene, const HouseCabinetsRefs& refs);

// The floor inside the safe and the board inside the cabinet: where the
// things they keep lie, in world space.
platform::Vector3 InsideSafe();
platform::Vector3 InsideWeaponCabinet();

}  // namespace scenes
