#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace platform

namespace scenes {

// A soft dark patch on the floor under whichever item the player holds, as Crone and the furniture have:
// the item is in the room, not pasted over the picture. Hidden while the hands are empty.
class HeldItemShadow : public platform::Behaviour {
public:
    std::vector<platform::GameObject*> heldItems;  // the hand objects; the active one casts
    platform::Transform* feet = nullptr;           // the floor height
    platform::MeshRenderer* blob = nullptr;

protected:
    void LateUpdate() override;
};

}  // namespace scenes
