#pragma once

#include <optional>

#include "platform/core/Vector3.h"

namespace hunter {

// What one frame's look at the player decides.
enum class SightDecision {
    CrouchAttack,  // a chased player with the head under cover, within crouch reach
    Seen,
    NotSeen,
};

// Everything one look needs, taken from the hunter and the player.
struct SightLook {
    bool chasingPlayer = false;
    bool playerHeadBlocked = false;
    float distanceToPlayerHead = 0;  // from her feet
    float crouchAttackRange = 12;
    platform::Vector3 eye;
    platform::Vector3 forward;
    platform::Vector3 player;
    float detectionRange = 20;
    float detectionAngle = 150;  // the full cone
};

// The crouch attack reaches through walls and whatever she faces, so it is
// decided before the cone and the ray.
bool CrouchAttackReaches(const SightLook& look);

// The direction of the sight ray when the player is within range and inside
// the view cone (the full three-dimensional angle); none otherwise.
std::optional<platform::Vector3> SightRayDirection(const SightLook& look);

// `rayReachesPlayer(direction)` casts the sight ray from the eye; it is asked
// only when range and cone pass, since the ray is the costly part.
template <typename RayReachesPlayer>
SightDecision DecideSight(const SightLook& look, RayReachesPlayer&& rayReachesPlayer) {
    if (CrouchAttackReaches(look)) return SightDecision::CrouchAttack;
    const std::optional<platform::Vector3> direction = SightRayDirection(look);
    return direction && rayReachesPlayer(*direction) ? SightDecision::Seen : SightDecision::NotSeen;
}

}  // namespace hunter
