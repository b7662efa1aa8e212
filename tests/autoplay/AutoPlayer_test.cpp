#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoplayRun.h"
#include "autoplay/HouseKnowledge.h"
#include "platform/core/Log.h"

namespace {

using autoplay_test::AutoplayRun;

// The house takes a player who knows it under two minutes, the yard under one.
constexpr float kWinWithin = 300;

class WinsTheGame : public ::testing::TestWithParam<const char*> {};

TEST_P(WinsTheGame, FindsEveryToolOpensSafeAndCabinetTakesOffTheLocksAndReachesTheYardsEnding) {
    AutoplayRun run(GetParam(), /*croneOn=*/false, 1);
    // The screwdriver lies stuck on its board in every layout: in hand, it was knocked loose first.
    bool screwdriverInHand = false;
    ASSERT_TRUE(run.RunUntil(kWinWithin, [&] {
        screwdriverInHand = screwdriverInHand || run.engine().scene().Find("Screwdriver");
        return run.Logged("结局序列播放完毕！");
    })) << "no ending within " << kWinWithin << " s of game time";
    EXPECT_TRUE(screwdriverInHand);
    // The front door opens only with all five locks off and its key in hand.
    EXPECT_TRUE(run.Logged("逃离完成，加载场景 2"));
    // What lies in the safe and the cabinet is seen only once they are open.
    for (std::string_view tag : autoplay::HouseKnowledge::ItemTags())
        EXPECT_TRUE(run.Logged("Autoplay: found " + std::string(tag))) << tag;
    EXPECT_TRUE(run.Logged("柜门已打开"));
    // The boss falls with the madman loose in the yard, running at the player all the while.
    EXPECT_TRUE(run.Logged("【疯子敌人】开始全程追逐模式"));
    EXPECT_TRUE(run.Logged("Boss被击败！"));
    EXPECT_TRUE(run.Logged("出口门：第二次交互完成，播放开门动画"));
}

INSTANTIATE_TEST_SUITE_P(EverySpawnPreset, WinsTheGame, ::testing::Values("Preset1", "Preset2", "Preset3", "Preset4"));

std::vector<std::string> Choices(AutoplayRun& run) {
    std::vector<std::string> out;
    for (const platform::Log::Line& line : run.engine().log().lines())
        if (line.text.starts_with("Autoplay: ")) out.push_back(std::to_string(line.time) + " " + line.text);
    return out;
}

TEST(AutoPlayer, ASeedReplaysTheSameRunWithCroneAbout) {
    struct Run {
        std::vector<std::string> choices;
        platform::Vector3 at;
    };
    auto play = [](std::uint32_t seed) {
        AutoplayRun run("Preset2", /*croneOn=*/true, 1, true, seed);
        Run out;
        // Where the body was last seen: a capture takes it away for a while.
        run.RunUntil(90, [&] {
            if (const platform::GameObject* body = run.engine().scene().FindWithTag("Player"))
                out.at = body->transform().position();
            return false;
        });
        out.choices = Choices(run);
        return out;
    };
    const Run first = play(7);
    const Run again = play(7);
    EXPECT_EQ(first.choices, again.choices);
    EXPECT_EQ(first.at, again.at);
    EXPECT_GT(first.choices.size(), 3u);
}

}  // namespace
