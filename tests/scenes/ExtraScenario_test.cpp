/*
 * Plays the extra scene headless and judges it by the lines the engine logs and by the state of
 * named objects. Every run is built with seed 1. Apart from the opening test, which just steps
 * frames, a test hands Play a script and a callback that runs after each frame, then checks what
 * the callback noted and what the log holds. Some callbacks also step in, holding or switching off
 * the madman so that another part can be watched alone. Times are game seconds, with tolerances
 * mostly given in frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "ExtraRun.h"
#include "extra/BossBattleSystem.h"
#include "extra/MadEnemyAI.h"
#include "platform/core/Log.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Cursor.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {

using extra_scenario::ExtraRun;
using extra_scenario::kDt;
using extra_scenario::kFps;
using platform::Vector3;

// Matches by substring and keeps log order, giving one time for each line that contains the text.
// It relies on ExtraRun's config, which turns on keepLogLines.
std::vector<double> TimesOf(ExtraRun& run, std::string_view text) {
    std::vector<double> out;
    for (const auto& line : run.engine.log().lines())
        if (line.text.find(text) != std::string::npos) out.push_back(line.time);
    return out;
}

extra::MadEnemyAI& Madman(ExtraRun& run) { return *run.Find("Madman")->GetComponent<extra::MadEnemyAI>(); }

TEST(ExtraScenario, StandingStillTheMadmanStrikesEveryOneAndAHalfSecondsAndTheFifthStrikeEndsInTheMenu) {
    ExtraRun run(1);
    // The 30 seconds are only a ceiling of 900 frames: the callback stops the run in the first
    // frame that finds the menu loaded. Play succeeds either way, so menuLoadedAt is asserted
    // separately below.
    ASSERT_TRUE(run.Play("extra_stand_still.txt", 30, [&](double) { return !run.menuLoadedAt; }));
    EXPECT_TRUE(run.engine.log().Contains("敌人AI已启用！"));
    const std::vector<double> strikes = TimesOf(run, "【疯子敌人】发动攻击！");
    ASSERT_EQ(strikes.size(), 5u);
    EXPECT_GT(strikes[0], 7.0);  // not before the cutscene lets him loose
    for (std::size_t i = 1; i < strikes.size(); ++i) EXPECT_NEAR(strikes[i] - strikes[i - 1], 1.5, 2 * kDt) << i;
    // The execution line has 处决 in the middle, so this shorter text cannot match it. Four plain
    // slashes and one execution make up the five strikes.
    EXPECT_EQ(TimesOf(run, "【疯子敌人】播放挥砍音效").size(), 4u);
    EXPECT_EQ(TimesOf(run, "【疯子敌人】播放处决挥砍音效").size(), 1u);
    ASSERT_TRUE(run.menuLoadedAt.has_value());
    EXPECT_NEAR(*run.menuLoadedAt - strikes[4], 5.6, 2 * kDt);
}

TEST(ExtraScenario, AMadmanThatCannotAdvanceJumpsNearThePlayerAfterTwoSeconds) {
    ExtraRun run(1);
    bool held = false;
    double heldAt = 0;
    ASSERT_TRUE(run.Play("extra_stand_still.txt", 11, [&](double t) {
        // Released, and from then on held in place, as a madman caught on the woodpile would be.
        if (!held && Madman(run).enabled() && Madman(run).navAgent) {
            // Zero speed keeps him from advancing while his script stays enabled, so whatever
            // notices that he is stuck can still run.
            Madman(run).chaseSpeed = 0;
            held = true;
            heldAt = t;
        }
        return TimesOf(run, "【疯子敌人】跳转到玩家附近: ").empty();
    }));
    // Had he never been held, heldAt would still be 0 and the interval measured below would mean
    // nothing.
    ASSERT_TRUE(held);
    const std::vector<double> jumps = TimesOf(run, "【疯子敌人】跳转到玩家附近: ");
    // The callback ends the run in the frame that logs the first jump, so one line is expected and
    // the distance below is taken right after he lands.
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_NEAR(jumps[0] - heldAt, 2.0, 4 * kDt);
    EXPECT_LT(Vector3::Distance(run.Find("Madman")->transform().position(), run.Find("Player")->transform().position()),
              3.5f);
}

TEST(ExtraScenario, WithTheSwordInHandTheBossLosesOnePointAStrikeAndVanishesAtZero) {
    ExtraRun run(1);
    std::vector<float> health;
    ASSERT_TRUE(run.Play("extra_boss.txt", 34, [&](double) {
        // The madman sits this one out.
        if (Madman(run).enabled()) Madman(run).SetEnabled(false);
        auto* fight = run.Find("Player")->GetComponent<extra::BossBattleSystem>();
        // Stores a value only when it differs from the last, so 21 entries are the starting health
        // and 20 drops. Two points lost within one frame would leave a single entry and fail the
        // step check below.
        if (health.empty() || health.back() != fight->currentBossHealth) health.push_back(fight->currentBossHealth);
        return true;
    }));
    EXPECT_TRUE(run.engine.log().Contains("播放剑的'砍'动画"));
    ASSERT_EQ(health.size(), 21u);
    for (std::size_t i = 1; i < health.size(); ++i) EXPECT_EQ(health[i], health[i - 1] - 1);
    EXPECT_TRUE(run.engine.log().Contains("Boss被击败！"));
    // ExtraRun::Find skips destroyed objects, so these three lines need the boss, the bricks and
    // the health bar to be switched off, not destroyed.
    EXPECT_FALSE(run.Find("Boss")->activeSelf());
    EXPECT_FALSE(run.Find("BrickPile")->activeSelf());
    EXPECT_FALSE(run.Find("BossHealthBar")->activeSelf());
}

TEST(ExtraScenario, TheWayOutOpensInTwoUsesOnceTheLocksAreGoneAndTheLaneEndsInTheEndingAndTheMenu) {
    ExtraRun run(1);
    bool lockedTry = false;
    std::optional<double> endingShownAt;
    ASSERT_TRUE(run.Play("extra_escape.txt", 47, [&](double t) {
        if (Madman(run).enabled()) Madman(run).SetEnabled(false);
        if (!endingShownAt && run.Find("Ending")->activeSelf()) endingShownAt = t;
        // From across the yard while the boss still guards the bricks, as the use ray would call it.
        if (!lockedTry && t > 20) lockedTry = run.Use("ExitDoorLeaf");
        return !run.engine.log().Contains("结局序列播放完毕！");
    }));
    // Use returning true only means that the door accepted the call. That it refused to open is
    // seen from this line.
    EXPECT_TRUE(run.engine.log().Contains("出口门：交互失败，门锁未移除"));
    EXPECT_TRUE(run.engine.log().Contains("成功交互：Chain"));
    EXPECT_TRUE(run.engine.log().Contains("链条交互：钳子可见，成功移除链条！"));
    EXPECT_TRUE(run.engine.log().Contains("成功交互：Lever"));
    EXPECT_TRUE(run.engine.log().Contains("成功交互：ExitDoorLeaf"));
    EXPECT_TRUE(run.engine.log().Contains("出口门：第一次交互完成，显示逃离摄像机"));
    EXPECT_TRUE(run.engine.log().Contains("出口门：第二次交互完成，播放开门动画"));
    EXPECT_TRUE(run.engine.log().Contains("结局序列播放完毕！"));
    EXPECT_TRUE(run.Find("Ending")->activeSelf());
    EXPECT_FALSE(run.Find("Player")->activeSelf());
    EXPECT_FALSE(run.menuLoadedAt.has_value());

    // The ending holds, fades out and hands back to the menu by itself.
    ASSERT_TRUE(endingShownAt.has_value());
    // The script is over, so these frames get no input from the test, for at most 20 seconds (600
    // frames).
    for (int i = 0; i < 20 * kFps && !run.menuLoadedAt; ++i) run.engine.RunFrame(kDt);
    ASSERT_TRUE(run.menuLoadedAt.has_value());
    EXPECT_NEAR(*run.menuLoadedAt - *endingShownAt, 16.0, 3 * kDt);  // a frame each to start, wait and load
}

TEST(ExtraScenario, TheYardOpensFromBlackAndHoldsThePointerForTheLook) {
    ExtraRun run(1);
    platform::GameObject* black = run.Find("OpeningBlack");
    ASSERT_NE(black, nullptr);
    run.engine.RunFrame(kDt);
    EXPECT_GT(black->GetComponent<platform::Image>()->color.a, 0.5f);
    // Fifteen more frames make 16 in all, a little over half a second, by which time the black
    // must be fully clear.
    for (int i = 0; i < kFps / 2; ++i) run.engine.RunFrame(kDt);
    EXPECT_EQ(black->GetComponent<platform::Image>()->color.a, 0.0f);
    EXPECT_FALSE(platform::Cursor::visible);
    EXPECT_EQ(platform::Cursor::lockState, platform::CursorLockMode::Locked);
}

}  // namespace

// Each of his strikes reddens the screen: at once as it always did, or with "reduce flashing" rising from clear.
TEST(ExtraScenario, WithReduceFlashingEachStrikesBloodRisesFromClearInsteadOfStriking) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        ExtraRun run(1);
        if (reduce) platform::StoredSettings::SetInt("ReduceFlashing", 1);
        platform::GameObject* blood = run.Find("MadmanBloodScreen");
        ASSERT_NE(blood, nullptr);
        auto* image = blood->GetComponent<platform::Image>();
        auto* group = blood->GetComponent<platform::CanvasGroup>();
        int strikes = 0;
        float reddest = 0;
        std::vector<float> atStrikes;  // how red the screen is in the frame of each strike
        ASSERT_TRUE(run.Play("extra_stand_still.txt", 30, [&](double) {
            if (run.menuLoadedAt) return false;
            // Redness is the image's alpha times the group's alpha, so 0.5 under a group at 0.4
            // counts as 0.2. A hidden screen adds nothing.
            if (blood->activeInHierarchy()) reddest = std::max(reddest, image->color.a * group->alpha);
            // A rise in attackCount marks the frame of a strike, and the redness is read in that
            // same frame, before any later fade or rise can change it.
            if (Madman(run).attackCount > strikes) {
                strikes = Madman(run).attackCount;
                atStrikes.push_back(blood->activeInHierarchy() ? image->color.a * group->alpha : 0);
            }
            return true;
        }));
        ASSERT_EQ(atStrikes.size(), 5u);
        EXPECT_FLOAT_EQ(reddest, 1) << "the blood comes in full";
        for (std::size_t i = 0; i < atStrikes.size(); ++i) {
            if (reduce) {
                // This also needs the red of the strike before to have faded by now, since the
                // value read is whatever is on the screen.
                EXPECT_LT(atStrikes[i], 0.2f) << "strike " << i + 1;
            } else {
                EXPECT_FLOAT_EQ(atStrikes[i], 1) << "strike " << i + 1;
            }
        }
    }
}
