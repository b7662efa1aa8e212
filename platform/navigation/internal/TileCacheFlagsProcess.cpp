/*
 * Flags each walkable polygon with kWalk, and others with 0, so query filters can tell them apart.
 */
#include "platform/navigation/internal/TileCacheFlagsProcess.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace platform {

void TileCacheFlagsProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                                    unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalk : 0;
        // Comes after the flag, which is derived from the old area.
        if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
    }
}

}  // namespace platform
