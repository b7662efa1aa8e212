#pragma once

#include <DetourTileCache.h>

namespace platform {

// Every rebuilt tile passes through here. Polygons without flags fail every
// query filter, so the walkable ones get the walk flag.
class TileCacheFlagsProcess : public dtTileCacheMeshProcess {
public:
    static constexpr unsigned short kWalk = 1;
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

}  // namespace platform
