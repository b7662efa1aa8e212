/*
 * Runs the enemy in a small yard scene and judges him from outside, by his public fields, the
 * objects he shows or hides and the times of his log lines. MadWorld builds the scene and wires
 * his references while it loads; a test shapes that through MadSetup, then moves the player by
 * hand and advances time in frames of kDt. Many tests set chaseSpeed to 0 or executionThreshold to
 * 1, to hold him still or to reach the execution with the first strike. The test without an agent
 * builds its own scene, because MadWorld adds one.
 */
#include "extra/MadEnemyAI.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "ExtraWorld.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using extra_world::kDt;
using platform::Vector3;

// A 20 x 20 yard with the madman at its centre and the player at `playerAt`;
// a pillar far off to the east stands alone, its top out of his reach.
struct MadSetup {
    Vector3 playerAt{0, 0, 1.5f};
    bool withPlayer = true;
    // Runs during the load, after the references are wired, so it can override those as well as
    // the numbers. Left empty, it is skipped.
    std::function<void(extra::MadEnemyAI&)> tune;
};

// Owns the engine and keeps plain pointers into the yard scene, filled while it loads. Tests use
// them only as long as the yard is the loaded scene.
class MadWorld {
public:
    explicit MadWorld(MadSetup setup = {}) {
        world_.Load([&](platform::Scene& s) {
            // Centre, then size: the yard's surface lies at -0.5 + 0.5 = 0 and the pillar's top at
            // 5 + 5 = 10.
            extra_world::AddGround(s, "Yard", {0, -0.5f, 0}, {20, 1, 20});
            extra_world::AddGround(s, "Pillar", {30, 5, 0}, {2, 10, 2});
            if (setup.withPlayer) extra_world::AddPlayer(s, setup.playerAt);
            auto& blood = s.CreateObject("BloodScreen");
            blood.AddComponent<platform::CanvasGroup>();
            s.CreateObject("AttackView");
            s.CreateObject("Blackout");
            s.CreateObject("GameOver");
            s.CreateObject("Joystick");

            // Made after the objects above, since his references are looked up among them by name.
            auto& o = s.CreateObject("Madman");
            o.AddComponent<platform::NavMeshAgent>();
            ai_ = &o.AddComponent<extra::MadEnemyAI>();
            ai_->bloodScreenObject = &blood;
            ai_->attackViewObject = s.Find("AttackView");
            ai_->blackoutObject = s.Find("Blackout");
            ai_->gameOverObject = s.Find("GameOver");
            ai_->uiObjectsToHide = {s.Find("Joystick")};
            if (setup.tune) setup.tune(*ai_);
            // Gathered last, so that objects added by a tune are in the map too.
            for (platform::GameObject* o : s.AllObjects()) objects_[o->name()] = o;
        });
        // What the execution loads; an empty menu keeps the yard from starting over.
        world_.engine.scenes().Register(0, "Menu", [](platform::Scene& s) { s.CreateObject("Menu"); });
    }

    platform::Engine& engine() { return world_.engine; }
    extra::MadEnemyAI& ai() { return *ai_; }
    // Hidden objects too, which the scene's own search passes over.
    platform::GameObject& Find(const std::string& name) { return *objects_.at(name); }
    platform::Transform& madman() { return ai_->transform(); }
    // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 5.9999 gives 6 frames,
    // where plain truncation would lose one.
    void Seconds(float seconds) { world_.Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    // Keeps the player right beside him, wherever he stands.
    void SecondsBeside(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            Find("Player").transform().SetPosition(madman().position() + Vector3{0, 0, 1});
            world_.Frames(1, kDt);
        }
    }

private:
    test_support::SceneFixture world_{3};
    extra::MadEnemyAI* ai_ = nullptr;
    // Keyed by name, so of two objects with the same name the later one stays. Find uses at(),
    // which throws for a name that was not in the yard at load.
    std::map<std::string, platform::GameObject*> objects_;
};

// Strikes 1.5 s apart put the fifth 6 s after the first, and the menu follows 5.6 s later, about
// 11.6 s in all. The bound on the loop ends the run if the menu never loads.
TEST(MadEnemyAI, BesideThePlayerFourStrikesWoundAndTheFifthExecutesThenTheMenuLoads) {
    MadWorld world;
    extra_world::MenuLoads menu;
    // Both flags are sampled only while attackCount is 1, so they tell of the first strike's
    // overlay and not of a later one.
    bool overlayAtFirstStrike = false;
    bool overlayFadingBeforeSecond = false;
    for (int i = 0; i < 13 * 60 && !menu.at; ++i) {
        world.Find("Player").transform().SetPosition(world.madman().position() + Vector3{0, 0, 1});
        world.engine().RunFrame(kDt);
        // Asked again right after the frame, because the menu may have loaded in it and the lines
        // below reach into the yard's objects.
        if (menu.at) break;
        const double t = world.engine().time().gameTime();
        if (world.ai().attackCount == 1 && world.Find("BloodScreen").activeSelf()) overlayAtFirstStrike = true;
        // Shown for 1 s, then fading for 0.5 s: the next strike comes as the fade ends.
        if (world.ai().attackCount == 1 && t > 1.2 && world.ai().bloodScreenGroup->alpha < 0.5f)
            overlayFadingBeforeSecond = true;
    }

    const std::vector<double> strikes = extra_world::TimesOf(world.engine(), "【疯子敌人】发动攻击！");
    // Stops the test on a wrong count, as strikes[4] below would otherwise read past the end of a
    // shorter list.
    ASSERT_EQ(strikes.size(), 5u);
    // A strike can only fall on a frame, so each gap is allowed one and a half frames of error.
    for (std::size_t i = 1; i < strikes.size(); ++i) EXPECT_NEAR(strikes[i] - strikes[i - 1], 1.5, 1.5 * kDt) << i;
    EXPECT_EQ(extra_world::TimesOf(world.engine(), "【疯子敌人】播放挥砍音效").size(), 0u);  // no slash source set
    EXPECT_TRUE(world.engine().log().Contains("【疯子敌人】攻击计数: 4/5"));
    EXPECT_TRUE(overlayAtFirstStrike);
    EXPECT_TRUE(overlayFadingBeforeSecond);
    ASSERT_TRUE(menu.at.has_value());
    EXPECT_NEAR(*menu.at - strikes[4], 5.6, 2 * kDt);
    EXPECT_TRUE(world.engine().log().Contains("【疯子敌人】隐藏UI物体: Joystick"));
    EXPECT_TRUE(world.engine().log().Contains("【疯子敌人】处决攻击：显示游戏结束物体"));
}

// The player starts 8 away, out of reach, and is then set down at the distance under test.
TEST(MadEnemyAI, TheReachIncludesItsBound) {
    struct Case {
        const char* name;
        float distance;
        bool strikes;
    };
    for (const Case& c : {Case{"exactly 2", 2.0f, true}, Case{"2.05", 2.05f, false}, Case{"1", 1.0f, true}}) {
        // Standing still, so the distance is exactly what the case sets.
        MadWorld world({.playerAt = {0, 0, 8}, .tune = [](extra::MadEnemyAI& ai) { ai.chaseSpeed = 0; }});
        world.Seconds(0.1f);
        ASSERT_EQ(world.ai().attackCount, 0) << c.name;
        const Vector3 at = world.madman().position() + Vector3{c.distance, 0, 0};
        world.Find("Player").transform().SetPosition(at);
        // Compared exactly on purpose: if rounding made 2 into a little more, the first case would
        // no longer test the bound itself.
        ASSERT_EQ(Vector3::Distance(world.madman().position(), at), c.distance) << c.name;
        // Long enough for one strike and far shorter than the 1.5 s between strikes, so the count
        // is 0 or 1.
        world.Seconds(2 * kDt);
        EXPECT_EQ(world.ai().attackCount == 1, c.strikes) << c.name;
    }
}

// The default player stands 1.5 away, within the reach of 2, so the strike comes at once and its
// count of 1 already meets the threshold.
TEST(MadEnemyAI, AThresholdOfOneMakesTheFirstStrikeAnExecution) {
    MadWorld world({.tune = [](extra::MadEnemyAI& ai) { ai.executionThreshold = 1; }});
    world.Seconds(0.1f);
    EXPECT_EQ(world.ai().attackCount, 1);
    EXPECT_TRUE(world.ai().isExecuting);
    EXPECT_TRUE(world.Find("AttackView").activeSelf());
    EXPECT_FALSE(world.Find("Joystick").activeSelf());
}

TEST(MadEnemyAI, DuringTheExecutionHeNeitherChasesNorStrikesNorChecksForBeingStuck) {
    MadWorld world({.tune = [](extra::MadEnemyAI& ai) { ai.executionThreshold = 1; }});
    world.Seconds(0.1f);
    ASSERT_TRUE(world.ai().isExecuting);
    const Vector3 standing = world.madman().position();
    // About 8.5 away and out of reach: a chase still running would visibly move him.
    world.Find("Player").transform().SetPosition({6, 0, 6});
    world.Seconds(1.0f);
    // Past the body's vanishing and the blackout, where isAttacking is clear again.
    world.Seconds(1.0f);
    EXPECT_FALSE(world.ai().isAttacking);
    EXPECT_LT(Vector3::Distance(world.madman().position(), standing), 0.05f);
    EXPECT_EQ(world.ai().attackCount, 1);
    // The sharper of the two checks: the log line needs about 2 s of being stuck, while a timer
    // above 0 would betray a single counted frame.
    EXPECT_EQ(world.ai().stuckTimer, 0);
    EXPECT_FALSE(world.engine().log().Contains("检测到卡住"));
}

TEST(MadEnemyAI, TheExecutionHidesThePlayersBodyAtPointEightSeconds) {
    MadWorld world({.tune = [](extra::MadEnemyAI& ai) { ai.executionThreshold = 1; }});
    world.Seconds(0.1f);
    auto* capsule = world.Find("Player").GetComponent<platform::CapsuleCollider>();
    world.Seconds(0.6f);
    EXPECT_TRUE(capsule->enabled());
    world.Seconds(0.2f);
    EXPECT_FALSE(capsule->enabled());
    EXPECT_FALSE(world.Find("Blackout").activeSelf());
    world.Seconds(0.8f);
    EXPECT_TRUE(world.Find("Blackout").activeSelf());
}

TEST(MadEnemyAI, ABlockedAgentJumpsNearThePlayerAfterTwoSecondsAndThenWaitsAnotherTwo) {
    // Speed 0 holds him still with the whole path ahead of him.
    MadWorld world({.playerAt = {0, 0, 8}, .tune = [](extra::MadEnemyAI& ai) { ai.chaseSpeed = 0; }});
    world.Seconds(1.9f);
    EXPECT_FALSE(world.engine().log().Contains("检测到卡住"));
    world.Seconds(0.25f);
    const std::vector<double> jumps = extra_world::TimesOf(world.engine(), "【疯子敌人】跳转到玩家附近: ");
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_LT(Vector3::Distance(world.madman().position(), {0, 0, 8}), 3.5f);
    // Beside the player now: the second jump needs a fresh path to wait on.
    world.Find("Player").transform().SetPosition({0, 0, -8});
    world.Seconds(1.9f);
    // Still one jump after 1.9 s more, so the first jump must have started the wait over.
    EXPECT_EQ(extra_world::TimesOf(world.engine(), "【疯子敌人】跳转到玩家附近: ").size(), 1u);
    world.Seconds(0.3f);
    EXPECT_EQ(extra_world::TimesOf(world.engine(), "【疯子敌人】跳转到玩家附近: ").size(), 2u);
}

TEST(MadEnemyAI, AJumpWithNoMeshNearTheChosenPointLeavesHimInPlaceAndStillResetsTheTimer) {
    // The player on the pillar's top: the jump point lies at the madman's own height, far below it.
    MadWorld world({.playerAt = {30, 10, 0}, .tune = [](extra::MadEnemyAI& ai) { ai.chaseSpeed = 0; }});
    world.Seconds(0.1f);
    const Vector3 standing = world.madman().position();
    world.Seconds(2.1f);
    EXPECT_TRUE(world.engine().log().Contains("【疯子敌人】检测到卡住，尝试跳转"));
    // The attempt is logged but the landing is not, which tells a failed jump from one never
    // tried.
    EXPECT_FALSE(world.engine().log().Contains("跳转到玩家附近"));
    // About 2.2 s have run and the attempt came near 2 s; without a reset the timer would stand
    // above 2.
    EXPECT_LT(world.ai().stuckTimer, 0.2f);
    EXPECT_LT(Vector3::Distance(world.madman().position(), standing), 0.01f);
}

TEST(MadEnemyAI, APlayerTakenOutOfTheSceneIsNotStruck) {
    MadWorld world({.playerAt = {0, 0, 6}});
    world.Seconds(0.1f);  // he takes the player at his release
    world.Find("Player").SetActive(false);
    world.Seconds(3);
    EXPECT_EQ(world.ai().attackCount, 0);
    // The control for the zero above: the same 3 s with the player back do bring a strike.
    world.Find("Player").SetActive(true);
    world.Seconds(3);
    EXPECT_GE(world.ai().attackCount, 1);
}

TEST(MadEnemyAI, WithoutAnAgentHeSaysSoAndStaysOff) {
    // The bare fixture, since MadWorld would give him an agent. The player is placed near him, so
    // only the agent is lacking.
    test_support::SceneFixture world;
    world.Load([](platform::Scene& s) {
        extra_world::AddPlayer(s, {0, 0, 1});
        s.CreateObject("Madman").AddComponent<extra::MadEnemyAI>();
    });
    world.Frames(3);
    EXPECT_TRUE(world.Logged("【疯子敌人】缺少NavMeshAgent组件"));
    EXPECT_FALSE(world.Find("Madman").GetComponent<extra::MadEnemyAI>()->enabled());
}

TEST(MadEnemyAI, ResetReturnsAnExecutingEnemyToAFreshChase) {
    MadWorld world({.tune = [](extra::MadEnemyAI& ai) { ai.executionThreshold = 1; }});
    world.Seconds(0.1f);
    ASSERT_TRUE(world.ai().isExecuting);
    // Called between frames, so the checks up to the next Seconds see what the call itself did,
    // before any update.
    world.ai().ResetEnemyState();
    EXPECT_FALSE(world.ai().isExecuting);
    EXPECT_EQ(world.ai().attackCount, 0);
    EXPECT_TRUE(world.Find("Joystick").activeSelf());
    EXPECT_FALSE(world.Find("AttackView").activeSelf());
    world.Seconds(0.1f);
    EXPECT_EQ(world.ai().attackCount, 1);  // beside the player, he strikes again at once
}

}  // namespace
