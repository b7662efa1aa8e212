/*
 * Stateless geometry for judging whether an attack reaches: a distance, the range to hold it
 * against and a facing test.
 */
#include "hunter/AttackReach.h"

#include <cmath>

namespace hunter {

using platform::Vector3;

namespace {

// A player placed exactly on the edge of the allowed angle still counts.
constexpr float kAngleSlack = 1e-3f;

}  // namespace

float AttackDistance(Vector3 hunter, Vector3 player, bool onStairOrSlope) {
    if (!onStairOrSlope) return Vector3::Distance(hunter, player);
    const Vector3 delta = player - hunter;
    const float horizontal = Vector3(delta.x, 0, delta.z).magnitude();
    const float height = std::fabs(delta.y);
    if (height <= 0.5f) return horizontal;
    // With 3 flat and 2 in height this gives sqrt(9 + 2), about 3.32, against 3.61 in a straight
    // line.
    return std::sqrt(horizontal * horizontal + 0.5f * height * height);
}

float AttackRangeInForce(bool onStairOrSlope, float attackRange, float stairSlopeAttackRange) {
    return onStairOrSlope && stairSlopeAttackRange > 0 ? stairSlopeAttackRange : attackRange;
}

bool FacesInPlan(Vector3 hunter, Vector3 forward, Vector3 player, float allowedAngle) {
    Vector3 toPlayer = player - hunter;
    toPlayer.y = 0;
    forward.y = 0;
    // A vector of no length has no direction, so the angle isn't computed.
    if (toPlayer.magnitude() * forward.magnitude() < 1e-15f) return allowedAngle >= 0;
    return Vector3::Angle(toPlayer, forward) <= allowedAngle + kAngleSlack;
}

}  // namespace hunter
