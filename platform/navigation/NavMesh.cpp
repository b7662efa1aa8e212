/*
 * Static front for the navigation system of the current engine. Without an engine both queries
 * report failure instead of reaching for one.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/core/Engine.h"
#include "platform/navigation/internal/NavigationSystem.h"

namespace platform {

bool NavMesh::SamplePosition(Vector3 source, Vector3& result, float maxDistance) {
    if (!Engine::HasCurrent()) return false;
    return Engine::Current().System<NavigationSystem>().SamplePosition(source, result, maxDistance);
}

NavMeshPathStatus NavMesh::CalculatePath(Vector3 from, Vector3 to, float snap, std::vector<Vector3>& corners) {
    // Cleared before the engine check, so the early return leaves no stale corners.
    corners.clear();
    if (!Engine::HasCurrent()) return NavMeshPathStatus::PathInvalid;
    return Engine::Current().System<NavigationSystem>().CalculatePath(from, to, snap, corners);
}

}  // namespace platform
