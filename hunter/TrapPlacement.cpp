/*
 * Picks a trap's spawn point through the caller's callbacks, keeping no state.
 */
#include "hunter/TrapPlacement.h"

namespace hunter {

std::optional<int> ChooseTrapSpawnPoint(bool hasTemplate, int pointCount, const std::function<int(int)>& draw,
                                        const std::function<bool(int)>& pointPresent) {
    // Returning first also means `draw` is never given a zero count.
    if (!hasTemplate || pointCount <= 0) return std::nullopt;
    const int index = draw(pointCount);
    if (!pointPresent(index)) return std::nullopt;
    return index;
}

}  // namespace hunter
