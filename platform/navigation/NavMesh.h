#pragma once

#include "platform/core/Vector3.h"

namespace platform {

// Queries on the loaded scene's walkable mesh.
class NavMesh {
public:
    // The nearest walkable point within `maxDistance` of `source` (any area).
    // False, with `result` untouched, when there is none or no mesh is built.
    static bool SamplePosition(Vector3 source, Vector3& result, float maxDistance);
};

}  // namespace platform
