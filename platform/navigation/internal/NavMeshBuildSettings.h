#pragma once

namespace platform {

// Voxel and agent parameters of the walkable mesh. The defaults suit a
// human-sized agent in a house: 0.8 m doorways stay open (the cell is a third
// of the radius, so erosion costs no more than the radius on either side) and
// stair risers of up to 0.2 m are climbed.
struct NavMeshBuildSettings {
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    float agentRadius = 0.3f;
    float agentHeight = 1.9f;
    float agentMaxClimb = 0.25f;
    float agentMaxSlope = 45.0f;  // degrees
    int tileSize = 32;            // cells along a tile's side
    float maxEdgeLength = 12.0f;  // metres
    float maxSimplificationError = 1.3f;
    int minRegionArea = 8;  // cells
    int maxObstacles = 128;
};

}  // namespace platform
