#pragma once

#include <string>

namespace platform {
class AudioClip;
class GameObject;
struct Prefab;
}  // namespace platform

namespace items {

// One carryable item: the tag its world objects carry, the object shown in the
// hand while it is held, and what a drop leaves in the world.
struct TagItemMapping {
    std::string tag;
    platform::GameObject* mainItem = nullptr;
    // Copies made from it must carry `tag` again, or a dropped item could never be taken back.
    const platform::Prefab* dropItemTemplate = nullptr;
    platform::GameObject* itemNameUI = nullptr;
    const platform::AudioClip* pickupSound = nullptr;
    // Only takeable once its rigid body has been knocked loose (turned non-kinematic).
    bool requireNonKinematic = false;
};

}  // namespace items
