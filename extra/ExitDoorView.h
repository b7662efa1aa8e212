#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class GameObject;
class Transform;
}  // namespace platform

namespace extra {

class DoorInteract;

// On the exit door's escape camera. The door's first use takes the player's
// body away and shows this view, so the second use comes from here: the use
// key (or a tap) opens the door, and once it has swung open the player is
// given back, standing beyond it.
class ExitDoorView : public platform::Behaviour {
public:
    DoorInteract* door = nullptr;
    platform::Animation* doorAnimation = nullptr;
    platform::GameObject* playerObject = nullptr;
    platform::Transform* returnPoint = nullptr;

protected:
    void Update() override;
};

}  // namespace extra
