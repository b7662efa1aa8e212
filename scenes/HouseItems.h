#pragma once

#include <array>
#include <vector>

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace scenes {

// What the carryable items hook onto, made by the house builder first.
struct HouseItemsRefs {
    platform::GameObject* player = nullptr;  // gets the pickup system
    platform::Transform* eye = nullptr;      // the rays' origin and the drop point's parent
    platform::Transform* handRig = nullptr;  // the hand objects hang under it
    bool usePCControls = true;
};

// The hand objects of the house's carryable items: what other pieces test to
// tell whether the player holds an item.
struct HouseHandItems {
    platform::GameObject* cellarKey = nullptr;
    platform::GameObject* storeroomKey = nullptr;
    platform::GameObject* padlockKey = nullptr;
    platform::GameObject* codePaper = nullptr;
    platform::GameObject* hammer = nullptr;
    platform::GameObject* pliers1 = nullptr;
    platform::GameObject* pliers2 = nullptr;
    platform::GameObject* doorKey = nullptr;  // named "DoorKey", the front door finds it by that name
    platform::GameObject* safeKey = nullptr;
    platform::GameObject* cabinetKey = nullptr;
    platform::GameObject* screwdriver = nullptr;  // lies stuck on a high board until knocked loose
    // The canvas of the name labels and the pickup and drop prompts.
    platform::GameObject* canvas = nullptr;
    // The world items of each of the four layouts; only the first is shown.
    static constexpr int kItemSets = 4;
    std::array<std::vector<platform::GameObject*>, kItemSets> itemSets;
};

// Every carryable item lying on the house's shelves and tables, its hand
// object, drop template, name label and pickup sound, and the pickup system
// on the player with both control schemes' prompts.
HouseHandItems AddHouseItems(platform::Scene& scene, const HouseItemsRefs& refs);

}  // namespace scenes
