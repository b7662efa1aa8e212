#pragma once

#include "platform/core/Vector3.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

// One contact of a character controller's move, handed to the behaviours on
// the controller's object before the move returns.
struct ControllerColliderHit {
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;
    float moveLength = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
};

}  // namespace platform
