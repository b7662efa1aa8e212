/*
 * Feeds a Transform NaN, infinite and overflowing input through its setters, Rotate and Translate,
 * and checks that it keeps its last finite values, that a child hanging from it stays finite and
 * that the log holds a single warning. Valid values are set first, so a refused write has
 * something to be compared with.
 */
#include <gtest/gtest.h>

#include <limits>

#include "CoreFixture.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"

using platform::Quaternion;
using platform::Scene;
using platform::Vector3;

namespace {

TEST(Transform, ANonFiniteWriteIsRefusedWithOneWarningAndTheObjectStaysPut) {
    CoreFixture f;
    platform::GameObject* body = nullptr;
    platform::GameObject* hand = nullptr;
    f.Load([&](Scene& s) {
        body = &s.CreateObject("Body");
        hand = &s.CreateObject("Hand");
        hand->transform().SetParent(&body->transform());
    });
    platform::Transform& t = body->transform();
    t.SetPosition({1, 2, 3});
    t.SetEulerAngles({0, 90, 0});
    hand->transform().SetLocalPosition({0, 0, 1});

    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    t.SetPosition({nan, 0, 0});
    t.SetLocalPosition({0, inf, 0});
    t.Rotate(Vector3::up(), inf);  // the angle of an endless turn is NaN
    t.SetRotation({nan, 0, 0, 1});
    t.SetLocalScale({1, -inf, 1});
    // Float ends near 3.4e38. The first step fits, and the 1 already in x is lost in rounding,
    // which allows the exact comparison below; the second would reach 6e38 and become infinite.
    t.Translate({3e38f, 0, 0});
    t.Translate({3e38f, 0, 0});  // past the float range

    EXPECT_TRUE(t.position().finite());
    EXPECT_EQ(t.position().x, 3e38f) << "the first, finite step was taken";
    EXPECT_NEAR(t.eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(t.localScale(), Vector3::one());
    EXPECT_TRUE(hand->transform().position().finite()) << "what hangs from it stays finite too";
    EXPECT_EQ(hand->transform().rotation(), t.rotation());
    // Six writes are refused, and the warning speaks of a position because SetPosition is the
    // first of them.
    EXPECT_EQ(f.engine.log().Count("Transform: a non-finite position for 'Body' was ignored"), 1u);
    EXPECT_EQ(f.engine.log().Count("non-finite"), 1u) << "one warning for the object, not one a frame";
}

}  // namespace
