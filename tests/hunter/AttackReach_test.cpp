/*
 * Checks the distance, range and facing rules of an attack as plain functions, from tables of
 * positions and without a scene. The distance and the range are tested together, since reach is
 * the one compared with the other, and both depend on whether she is on stairs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hunter/AttackReach.h"

using hunter::AttackDistance;
using hunter::AttackRangeInForce;
using hunter::FacesInPlan;
using platform::Vector3;

TEST(CroneAttackReach, LevelGroundMeasuresStraightAndStairsMeasureFlatWithHalfTheHeight) {
    struct Case {
        const char* what;
        bool onStairs;
        Vector3 offset;  // player from her feet
        float distance;
        bool inReach;
    };
    const Case cases[] = {
        {"level, 3.5 ahead", false, {3.5f, 0, 0}, 3.5f, true},
        {"level, 3.6 ahead", false, {3.6f, 0, 0}, 3.6f, false},
        {"level, 3 ahead and 2 up counts in a straight line", false, {3, 2, 0}, std::sqrt(13.0f), false},
        {"stairs, 2 ahead and 1 lower", true, {2, -1, 0}, std::sqrt(4.5f), true},
        {"stairs, 2.3 ahead and 1.2 higher", true, {2.3f, 1.2f, 0}, std::sqrt(2.3f * 2.3f + 0.72f), true},
        {"stairs, up to 0.5 higher only the flat distance counts", true, {2.45f, 0.5f, 0}, 2.45f, true},
        {"stairs, 2.6 ahead on the level", true, {0, 0, 2.6f}, 2.6f, false},
    };
    // Away from the origin, so a measure that ignored her position would fail; these values also
    // keep the 3.5 case exact, which sits right on the bound.
    const Vector3 hunter{4, 2, -3};
    for (const Case& c : cases) {
        const float distance = AttackDistance(hunter, hunter + c.offset, c.onStairs);
        EXPECT_NEAR(distance, c.distance, 1e-5f) << c.what;
        EXPECT_EQ(distance <= AttackRangeInForce(c.onStairs, 3.5f, 2.5f), c.inReach) << c.what;
    }
}

TEST(CroneAttackReach, TheStairRangeHoldsOnStairsUnlessItIsZero) {
    EXPECT_FLOAT_EQ(AttackRangeInForce(false, 3.5f, 2.5f), 3.5f);
    EXPECT_FLOAT_EQ(AttackRangeInForce(true, 3.5f, 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(AttackRangeInForce(true, 3.5f, 0), 3.5f);
}

// The bound is inclusive. With no flat direction the angle counts as 0, which passes an allowance
// of 60 but not one of -1.
TEST(CroneAttackReach, FacingIsJudgedFromAboveWithinTheAllowedAngle) {
    struct Case {
        const char* what;
        Vector3 player;
        float allowed;
        bool facing;
    };
    // A point 3 away in plan, turned from +Z towards +X: 90 degrees gives x = 3, z = 0.
    auto at = [](float yawDegrees, float height) {
        const float r = yawDegrees * 3.14159265358979f / 180;
        return Vector3{3 * std::sin(r), height, 3 * std::cos(r)};
    };
    // She stands at the origin facing +Z.
    const Case cases[] = {
        {"straight ahead", at(0, 0), 60, true},
        {"exactly 60 off", at(60, 0), 60, true},
        {"61 off", at(61, 0), 60, false},
        {"59 off and far above: height does not count", at(59, 20), 60, true},
        {"behind", at(180, 0), 60, false},
        {"right above her: no flat direction", {0, 2, 0}, 60, true},
        {"right above her with a negative allowance", {0, 2, 0}, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacesInPlan({0, 0, 0}, {0, 0, 1}, c.player, c.allowed), c.facing) << c.what;
}
