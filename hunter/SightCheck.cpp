#include "hunter/SightCheck.h"

namespace hunter {

using platform::Vector3;

namespace {

// Positions are floats: a player placed exactly on the edge of the range or
// of the cone must still read as inside it.
constexpr float kRangeSlack = 1e-4f;
constexpr float kAngleSlack = 1e-3f;

}  // namespace

bool CrouchAttackReaches(const SightLook& look) {
    return look.chasingPlayer && look.playerHeadBlocked && look.distanceToPlayerHead <= look.crouchAttackRange;
}

std::optional<Vector3> SightRayDirection(const SightLook& look) {
    const Vector3 toPlayer = look.player - look.eye;
    if (toPlayer.magnitude() <= look.detectionRange + kRangeSlack) {
        const Vector3 direction = toPlayer.normalized();
        if (Vector3::Angle(direction, look.forward) <= look.detectionAngle * 0.5f + kAngleSlack) return direction;
    }
    return std::nullopt;
}

}  // namespace hunter
