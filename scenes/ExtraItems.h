#pragma once

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace scenes {

struct ExtraItemsRefs {
    platform::GameObject* player = nullptr;  // gets the pickup system
    platform::Transform* eye = nullptr;
    platform::Transform* handRig = nullptr;
    bool usePCControls = true;
};

// The hand objects of the extra area's two items; the sword's carries the "砍" clip.
struct ExtraHandItems {
    platform::GameObject* sword = nullptr;
    platform::GameObject* pliers = nullptr;
    platform::GameObject* canvas = nullptr;  // name labels and pickup and drop prompts
};

// The sword lying near the boss and the pliers on the crate, carried one at
// a time with the house's pickup rules. Nothing is carried over from the
// house, so the pliers are found again here.
ExtraHandItems AddExtraItems(platform::Scene& scene, const ExtraItemsRefs& refs);

}  // namespace scenes
