#pragma once

#include "platform/core/Vector3.h"

namespace hunter {

// How far the normal attack reaches and in which direction, measured from her
// feet to the player's position.

// In a straight line on level ground. On stairs or a slope the flat distance
// counts, and a height difference above 0.5 only at half its square: the
// player a step above or below is as near as the step is short.
float AttackDistance(platform::Vector3 hunter, platform::Vector3 player, bool onStairOrSlope);

// The range in force: the stair range on stairs or a slope, unless it is 0.
float AttackRangeInForce(bool onStairOrSlope, float attackRange, float stairSlopeAttackRange);

// Whether the player lies within `allowedAngle` degrees of her facing, seen
// from above; with no flat distance to measure, any angle of 0 or more holds.
bool FacesInPlan(platform::Vector3 hunter, platform::Vector3 forward, platform::Vector3 player, float allowedAngle);

}  // namespace hunter
