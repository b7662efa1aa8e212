#pragma once

#include <limits>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;

// Queries against the loaded scene's colliders. Layer masks hold one bit per
// object layer; trigger volumes are hit unless asked otherwise, which is why
// scenes keep them on layer 2, the one rays skip by default.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // First hit only. A ray that starts inside a collider does not hit it.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // Colliders touching the box, each once.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(),
                                             int layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
                         int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // Until switched back, the two colliders pass through each other (the
    // character controller included); queries are not affected.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // World gravity, units per second squared.
    static Vector3 gravity();
    static void SetGravity(Vector3 g);
};

}  // namespace platform
