/*
 * Checks the sight decision on plain values, with a lambda in place of the physics ray. Decide
 * wraps DecideSight and also counts how often the ray is asked for, so a case can tell a player
 * ruled out by range or cone from one hidden by an obstacle. The crouch attack is checked last; it
 * needs no ray and takes precedence over ordinary sight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hunter/SightCheck.h"

using hunter::DecideSight;
using hunter::SightDecision;
using hunter::SightLook;
using platform::Vector3;

namespace {

// Her eye at (0, 1, 0) looking along +Z, default range 20 and cone 150.
SightLook LookAt(Vector3 player) {
    // Fields not named here keep their defaults, so a test sets only what its case is about.
    return {.eye = {0, 1, 0}, .forward = {0, 0, 1}, .player = player};
}

// The height equals that of her eye, so the yaw is the whole angle between her view and the
// player.
Vector3 AtAngle(float distance, float yawDegrees) {
    const float r = yawDegrees * 3.14159265358979f / 180;
    return {distance * std::sin(r), 1, distance * std::cos(r)};
}

struct Outcome {
    SightDecision decision;
    int raysCast;
};

Outcome Decide(const SightLook& look, bool rayReaches = true) {
    Outcome out{SightDecision::NotSeen, 0};
    // The lambda ignores the direction it is given; that value has a test of its own below.
    out.decision = DecideSight(look, [&](Vector3) {
        ++out.raysCast;
        return rayReaches;
    });
    return out;
}

}  // namespace

TEST(CroneSightCheck, RangeAndConeDecideWhetherTheRayIsCastAndTheRayDecidesTheRest) {
    struct Case {
        const char* what;
        Vector3 player;
        bool rayReaches;
        SightDecision decision;
        int raysCast;
    };
    // The cone of 150 allows 75 degrees to each side. The player far above is 15 up and 4 ahead,
    // about 15.5 away and so within range, but at roughly 75.1 degrees just outside the cone. Ten
    // up and ten ahead gives 45 degrees and is seen. A ray count of 1 with NotSeen means the ray
    // alone decided.
    const Case cases[] = {
        {"exactly 20 ahead", {0, 1, 20}, true, SightDecision::Seen, 1},
        {"just past 20", {0, 1, 20.05f}, true, SightDecision::NotSeen, 0},
        {"exactly 75 degrees off", AtAngle(10, 75), true, SightDecision::Seen, 1},
        {"76 degrees off", AtAngle(10, 76), true, SightDecision::NotSeen, 0},
        {"behind her", {0, 1, -5}, true, SightDecision::NotSeen, 0},
        {"far above, straight ahead in plan", {0, 16, 4}, true, SightDecision::NotSeen, 0},
        {"45 degrees above", {0, 11, 10}, true, SightDecision::Seen, 1},
        {"in front behind a wall", {0, 1, 8}, false, SightDecision::NotSeen, 1},
    };
    for (const Case& c : cases) {
        const Outcome out = Decide(LookAt(c.player), c.rayReaches);
        EXPECT_EQ(out.decision, c.decision) << c.what;
        EXPECT_EQ(out.raysCast, c.raysCast) << c.what;
    }
}

TEST(CroneSightCheck, TheRayRunsFromTheEyeTowardsThePlayerAsAUnitDirection) {
    // The player is 3 to the side and 4 ahead at eye height, so the distance is 5 and the unit
    // direction is (0.6, 0, 0.8).
    const std::optional<Vector3> direction = hunter::SightRayDirection(LookAt({3, 1, 4}));
    ASSERT_TRUE(direction);
    EXPECT_NEAR(direction->x, 0.6f, 1e-6f);
    EXPECT_NEAR(direction->y, 0.0f, 1e-6f);
    EXPECT_NEAR(direction->z, 0.8f, 1e-6f);
}

TEST(CroneSightCheck, AChasedPlayerWithTheHeadUnderCoverIsCrouchAttackedWithinReachWithoutCone) {
    struct Case {
        const char* what;
        bool chasing;
        bool headBlocked;
        float headDistance;
        SightDecision decision;
    };
    // The player stands behind her, out of the cone: only the crouch test can take them.
    const Case cases[] = {
        {"chased, under cover, at 12", true, true, 12, SightDecision::CrouchAttack},
        {"chased, under cover, at 12.1", true, true, 12.1f, SightDecision::NotSeen},
        {"chased, in the open", true, false, 2, SightDecision::NotSeen},
        {"under cover but not chased", false, true, 2, SightDecision::NotSeen},
    };
    for (const Case& c : cases) {
        SightLook look = LookAt({0, 1, -5});
        look.chasingPlayer = c.chasing;
        look.playerHeadBlocked = c.headBlocked;
        // The head distance is a field of its own and is not worked out from the player's
        // position, so it can vary while the player stays five metres behind her. The reach of 12
        // includes its edge.
        look.distanceToPlayerHead = c.headDistance;
        const Outcome out = Decide(look);
        EXPECT_EQ(out.decision, c.decision) << c.what;
        EXPECT_EQ(out.raysCast, 0) << c.what;
    }
    // In front and within reach the crouch attack still comes first, without a ray.
    SightLook ahead = LookAt({0, 1, 4});
    // This player is also in range and in the cone, and the ray would reach. If ordinary sight
    // were tried first, the result would be Seen with one ray cast.
    ahead.chasingPlayer = ahead.playerHeadBlocked = true;
    ahead.distanceToPlayerHead = 3;
    const Outcome out = Decide(ahead);
    EXPECT_EQ(out.decision, SightDecision::CrouchAttack);
    EXPECT_EQ(out.raysCast, 0);
}
