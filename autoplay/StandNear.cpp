#include "autoplay/StandNear.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/navigation/NavMesh.h"
#include "scenes/HouseLayout.h"

namespace autoplay {

namespace {

using platform::Vector3;

// Round the thing, a step away: the nearest walkable point to it could be on
// top of the table it lies on.
constexpr float kRing = 1.0f;
constexpr int kDirections = 12;
constexpr float kOnTheFloor = 0.3f;

}  // namespace

Vector3 StandNear(Vector3 at, Vector3 from) {
    const scenes::HouseLayout::Room* room = scenes::HouseLayout::RoomAt(at);
    const float floorY = room ? room->floorY : 0.0f;
    const Vector3 floor{at.x, floorY, at.z};
    Vector3 best = floor;
    float bestDistance = -1;
    for (int i = 0; i < kDirections; ++i) {
        const float angle = platform::Mathf::PI * 2 * static_cast<float>(i) / kDirections;
        const Vector3 probe = floor + Vector3{std::sin(angle), 0, std::cos(angle)} * kRing;
        Vector3 stand;
        if (!platform::NavMesh::SamplePosition(probe, stand, kRing) || std::abs(stand.y - floorY) > kOnTheFloor)
            continue;
        // In the thing's room, not through the wall behind it.
        if (scenes::HouseLayout::RoomAt(stand) != room) continue;
        const float d = Vector3::Distance(stand, from) + 2 * Vector3::Distance(stand, floor);
        if (bestDistance < 0 || d < bestDistance) {
            best = stand;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace autoplay
