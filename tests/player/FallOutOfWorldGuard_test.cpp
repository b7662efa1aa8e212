/*
 * Checks that a body which drops below the guard's kill height is put back on the floor, with
 * exactly one warning logged for the rescue. One test lets the body fall by itself and gives the
 * guard a spawn point; the other moves the body under the limit by hand and leaves the spawn point
 * unset.
 */
#include <gtest/gtest.h>

#include "player/FallOutOfWorldGuard.h"
#include "PlayerRig.h"

namespace {

// A body started past the floor's edge falls; the guard catches it.
struct FallingRig : PlayerRig {
    player::FallOutOfWorldGuard* guard = nullptr;
    platform::GameObject* spawn = nullptr;

    FallingRig() : PlayerRig({.start = {40, 0, 0}}) {
        spawn = &platform::GameObject::Create("Spawn");
        spawn->transform().SetPosition({1, 0.05f, 2});
        guard = &body->AddComponent<player::FallOutOfWorldGuard>();
        guard->killHeight = -10;
        guard->spawnPoint = &spawn->transform();
    }
};

TEST(FallOutOfWorldGuard, a_body_below_the_kill_height_is_put_back_at_the_spawn_point_once) {
    FallingRig rig;
    float lowest = 0;
    for (int i = 0; i < 6 * 30; ++i) {
        rig.Run(1);
        lowest = std::min(lowest, rig.body->transform().position().y);
    }
    // The body may overshoot the limit of -10 by part of a frame's fall, but by less than one
    // unit.
    EXPECT_GT(lowest, -11.0f);
    const platform::Vector3 p = rig.body->transform().position();
    EXPECT_NEAR(p.x, 1, 0.01f);
    EXPECT_NEAR(p.z, 2, 0.01f);
    EXPECT_NEAR(p.y, 0, 0.1f) << "standing on the floor again";
    EXPECT_EQ(rig.Warnings(), 1);
    EXPECT_FALSE(rig.movement->isInjured) << "the landing back does not hurt";
}

TEST(FallOutOfWorldGuard, without_a_spawn_point_the_body_goes_back_where_the_scene_began) {
    PlayerRig rig({.start = {0, 0, 3}});
    auto& guard = rig.body->AddComponent<player::FallOutOfWorldGuard>();
    guard.killHeight = -10;
    rig.Run(2);
    // -12 is already below the limit, so the single frame that follows must be enough for the
    // rescue.
    rig.body->transform().SetPosition({0, -12, 3});
    rig.Run(1);
    EXPECT_NEAR(rig.body->transform().position().y, 0, 0.1f);
    EXPECT_EQ(rig.Warnings(), 1);
}

}  // namespace
