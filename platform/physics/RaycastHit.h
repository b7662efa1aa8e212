#pragma once

#include "platform/core/Vector3.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

// The first thing a ray met.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;

    // The collider's own object (a child collider reports the child, not its body's object).
    GameObject* gameObject() const;
    class Transform* transform() const;
};

}  // namespace platform
