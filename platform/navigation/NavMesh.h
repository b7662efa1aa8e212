#pragma once

#include <vector>

#include "platform/core/Vector3.h"
#include "platform/navigation/NavMeshPathStatus.h"

namespace platform {

// Queries on the loaded scene's walkable mesh.
class NavMesh {
public:
    // The nearest walkable point within `maxDistance` of `source` (any area).
    // False, with `result` untouched, when there is none or no mesh is built.
    static bool SamplePosition(Vector3 source, Vector3& result, float maxDistance);
    // The corners of the walkable path from `from` to `to`, both snapped to the
    // mesh within `snap` units; invalid, with no corners, when either has no
    // mesh near or no mesh is built.
    static NavMeshPathStatus CalculatePath(Vector3 from, Vector3 to, float snap, std::vector<Vector3>& corners);
};

}  // namespace platform
