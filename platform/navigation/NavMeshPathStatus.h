#pragma once

namespace platform {

// How far an agent's current path gets it.
enum class NavMeshPathStatus {
    PathComplete,  // ends at the destination
    PathPartial,   // the destination cannot be reached; ends at the nearest reachable point
    PathInvalid,   // no path at all (agent or destination off the mesh, search failed)
};

}  // namespace platform
