#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/navigation/internal/NavMeshBuildSettings.h"

namespace platform {

class NavMeshData;

// Voxelises a triangle soup tile by tile into tile-cache layers and builds
// the walkable mesh from them.
class NavMeshBuilder {
public:
    // Triangles in world space, front faces wound so that (b - a) x (c - a)
    // points out of the solid. Null, with `error` set, when the input is bad
    // or nothing walkable comes out.
    static std::unique_ptr<NavMeshData> Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                                              const NavMeshBuildSettings& settings, std::string& error);
};

}  // namespace platform
