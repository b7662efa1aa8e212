/*
 * Plays one headless game from the idle menu into the self-playing house and back, ended first by
 * a key and then by a gamepad button. The steps share a single run and its clock, so each wait
 * picks up where the last one stopped and their order matters.
 */
#include <gtest/gtest.h>

#include "AutoplayRun.h"
#include "menus/AttractMode.h"
#include "platform/core/Input.h"
#include "scenes/HouseLayout.h"

namespace {

using autoplay_test::AutoplayRun;

TEST(AttractMode, AMinuteIdleOnTheMenuStartsTheHousePlayingItselfAndAKeyBringsTheMenuBack) {
    AutoplayRun run("Preset1", /*croneOn=*/true, 0, /*always=*/false);
    auto scene = [&] { return run.engine().scene().buildIndex(); };
    EXPECT_FALSE(run.RunUntil(59, [&] { return scene() != 0; })) << "the menu waits a whole minute";
    ASSERT_TRUE(run.RunUntil(2, [&] { return scene() == 1; }));
    EXPECT_TRUE(menus::AttractMode::Playing());

    const platform::Vector3 bed = scenes::HouseLayout::PlayerSpawn().position;
    auto away = [&] {
        // No tagged body in the scene counts as not away, so the wait goes on instead of reading a
        // null pointer.
        const platform::GameObject* body = run.engine().scene().FindWithTag("Player");
        return body && platform::Vector3::Distance(body->transform().position(), bed) > 3;
    };
    EXPECT_TRUE(run.RunUntil(40, away)) << "nobody at the keys, and the player leaves the bed";

    int frame = 0;
    auto keyTap = [&](platform::Input& input) {
        ++frame;
        if (frame == 1) input.SetKey(platform::Key::K, true);
        if (frame == 2) input.SetKey(platform::Key::K, false);
    };
    ASSERT_TRUE(run.RunUntil(1, [&] { return scene() == 0; }, keyTap));
    EXPECT_FALSE(menus::AttractMode::Playing());
    // These 30 s count towards the next idle minute: with the 32 s allowed below they make 62.
    EXPECT_FALSE(run.RunUntil(30, [&] { return scene() != 0; })) << "back on the menu, the idle minute starts again";

    // A gamepad's button is someone playing too.
    ASSERT_TRUE(run.RunUntil(32, [&] { return scene() == 1; }));
    // Both taps count frames in this one variable, so it must restart for the pad to be connected
    // in frame 1, before its button goes down in frame 2.
    frame = 0;
    auto padTap = [&](platform::Input& input) {
        ++frame;
        if (frame == 1) input.SetPadConnected(true);
        if (frame == 2) input.SetPadButton(platform::PadButton::LeftShoulder, true);
    };
    EXPECT_TRUE(run.RunUntil(1, [&] { return scene() == 0; }, padTap));
}

}  // namespace
