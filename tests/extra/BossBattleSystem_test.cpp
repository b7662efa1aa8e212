/*
 * Plays the sword fight against the boss inside a small scene and checks the result from outside:
 * health, log lines, which objects are shown, and colours. BossWorld builds the scene, wires the
 * fight component by hand and runs one frame, so a test starts from a fight already under way.
 * Time moves only through Click, which costs two frames, and Seconds, which rounds to whole frames
 * of kDt. That makes the timings in the tests frame counts that can be worked out on paper.
 */
#include "extra/BossBattleSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ExtraWorld.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Input.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"

namespace {

using extra_world::kDt;
using platform::Vector3;

// Tests name just the fields they change, as in {.bossDistance = 4.5f}. The default distance of 3
// lies within the sword's reach, so a plain BossWorld can hit at once.
struct BossSetup {
    float bossDistance = 3;
    bool mobile = false;
    bool swordShown = true;
    bool withSlider = true;
};

// The fighter at the origin with the sword shown (unless asked) and the boss
// `bossDistance` ahead along z.
class BossWorld {
public:
    explicit BossWorld(BossSetup setup = {}) {
        world_.Load([&](platform::Scene& s) {
            auto& sword = s.CreateObject("Sword");
            sword.SetActive(setup.swordShown);
            platform::AnimationClip chop("砍", 0.3f, platform::WrapMode::Once);
            // With automatic play off, a logged or playing swing comes from an attack and not from
            // the scene loading.
            auto& swordAnimation = sword.AddComponent<platform::Animation>();
            swordAnimation.playAutomatically = false;
            swordAnimation.AddClip(chop);
            auto& boss = s.CreateObject("Boss");
            boss.transform().SetPosition({0, 0, setup.bossDistance});
            // The green part of 0.1 is what the flash test expects to see restored after the hit's
            // white.
            boss.AddComponent<platform::MeshRenderer>().material.color = {0.4f, 0.1f, 0.1f, 1};
            auto& bar = s.CreateObject("HealthBar");
            auto& slider = bar.AddComponent<platform::Slider>();
            s.CreateObject("Music");
            s.CreateObject("Brick");
            s.CreateObject("AttackHint");
            s.CreateObject("AttackButton");

            auto& fighter = s.CreateObject("Fighter");
            fighter.AddComponent<platform::AudioSource>().playOnAwake = false;
            boss_ = &fighter.AddComponent<extra::BossBattleSystem>();
            boss_->swordObject = &sword;
            boss_->swordAnimation = &swordAnimation;
            boss_->audioSource = fighter.GetComponent<platform::AudioSource>();
            boss_->slashSound = &slash_;
            // The slider exists in the scene either way. Leaving out the setup flag drops just the
            // reference, while healthBarObject below is still set.
            if (setup.withSlider) boss_->bossHealthSlider = &slider;
            boss_->bossEnemy = &boss;
            // The constructor body runs after the member initialisers, so slash_ and blood_ can be
            // pointed to here although they are declared after world_.
            boss_->bloodTemplate = &blood_;
            boss_->musicObject = s.Find("Music");
            boss_->healthBarObject = &bar;
            boss_->brickObject = s.Find("Brick");
            boss_->attackUIPanel = s.Find("AttackHint");
            boss_->attackButton = s.Find("AttackButton");
            boss_->useMobileControls = setup.mobile;
            // Keeps a pointer to each object by name, so a test can still ask about one after the
            // fight has hidden it. Two objects sharing a name would leave just the later one in
            // the map.
            for (platform::GameObject* o : s.AllObjects()) objects_[o->name()] = o;
        });
        world_.Frames(1, kDt);
    }

    extra::BossBattleSystem& fight() { return *boss_; }
    platform::Engine& engine() { return world_.engine; }
    platform::GameObject& Find(const std::string& name) { return *objects_.at(name); }
    void Click() {
        // Press on one frame, release on the next. The release lets the following Click start with
        // a new press, and it makes two frames, about 0.033 s, the shortest gap between presses.
        world_.engine.RunFrame(kDt, [](platform::Input& in) { in.SetMouseButton(0, true); });
        world_.engine.RunFrame(kDt, [](platform::Input& in) { in.SetMouseButton(0, false); });
    }
    // The added half rounds to the nearest frame: 0.5 s gives 30 frames and 2.1 s gives 126. Plain
    // truncation could lose a frame when the division lands just under a whole number.
    void Seconds(float seconds) { world_.Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    std::size_t Count(std::string_view text) { return world_.engine.log().Count(text); }

private:
    test_support::SceneFixture world_;
    extra::BossBattleSystem* boss_ = nullptr;
    std::map<std::string, platform::GameObject*> objects_;
    platform::AudioClip slash_{"slash", 8000, std::vector<float>(800, 0.1f)};
    platform::Prefab blood_{"Blood", [](platform::GameObject&) {}};
};

TEST(BossBattleSystem, TwentyHitsASecondApartDefeatTheBossAndAHitAtExactlyFourAndAHalfCounts) {
    // 4.5 has an exact binary value, so this tests the edge of the reach itself. The miss test
    // uses 4.6, which puts the limit between the two with 4.5 included.
    BossWorld world({.bossDistance = 4.5f});
    EXPECT_EQ(world.Find("HealthBar").GetComponent<platform::Slider>()->maxValue(), 20);
    EXPECT_TRUE(world.Find("AttackHint").activeSelf());
    EXPECT_FALSE(world.Find("AttackButton").activeSelf());
    double firstHit = 0, defeatedAt = 0;
    // The limit of 2400 clicks is 4800 frames or 80 s, so a fight that never ends fails the test
    // instead of hanging it. A normal run needs about 20 s.
    for (int i = 0; i < 40 * 60 && !world.fight().isBossDefeated; ++i) {
        world.Click();
        // Health stays at 19 through the whole first cooldown, so the check for zero keeps the
        // earliest of the many clicks that see it.
        if (world.fight().currentBossHealth == 19 && firstHit == 0) firstHit = world.engine().time().gameTime();
    }
    defeatedAt = world.engine().time().gameTime();
    EXPECT_TRUE(world.fight().isBossDefeated);
    EXPECT_EQ(world.Count("Boss受到1点伤害，剩余血量："), 20u);
    EXPECT_TRUE(world.engine().log().Contains("Boss受到1点伤害，剩余血量：0"));
    // Twenty hits have nineteen gaps of at least one second between them. If a gap stretches to 62
    // frames, the total is 19 * 62 / 60, about 19.6 s, still under the upper limit.
    EXPECT_GE(defeatedAt - firstHit, 19.0);
    EXPECT_LT(defeatedAt - firstHit, 20.0);  // each cooldown ends on a frame, clicks every other one
    for (const char* gone : {"Boss", "Music", "HealthBar", "Brick", "AttackHint", "AttackButton"})
        EXPECT_FALSE(world.Find(gone).activeSelf()) << gone;
    // The blood is created during the fight, after objects_ was filled, so it has to be looked up
    // in the scene by its clone name.
    ASSERT_NE(world.engine().scene().Find("Blood(Clone)"), nullptr);
    // 2.1 s steps just past the two seconds the blood stays.
    world.Seconds(2.1f);
    EXPECT_EQ(world.engine().scene().Find("Blood(Clone)"), nullptr);
    EXPECT_TRUE(world.engine().log().Contains("血液物体在2秒后被清除"));

    // The sword is still shown, but the fight is over.
    world.Click();
    EXPECT_FALSE(world.Find("AttackHint").activeSelf());
    EXPECT_EQ(world.Count("播放剑的'砍'动画"), 20u);
}

// The second press comes 32 frames after the first, about 0.53 s, and must change neither health
// nor the swing count. The third comes 64 frames after the first, about 1.07 s, and hits again,
// which also shows that the refused click did not restart the cooldown.
TEST(BossBattleSystem, ClickingDuringTheCooldownDoesNothingAtAll) {
    BossWorld world;
    world.Click();
    world.Seconds(0.5f);
    world.Click();
    EXPECT_EQ(world.fight().currentBossHealth, 19);
    EXPECT_EQ(world.Count("播放剑的'砍'动画"), 1u);
    world.Seconds(0.5f);
    world.Click();
    EXPECT_EQ(world.fight().currentBossHealth, 18);
}

// A miss costs the same as a hit apart from the damage: the swing plays and the cooldown runs.
TEST(BossBattleSystem, ASwingOutOfReachMissesAndStillStartsTheCooldown) {
    BossWorld world({.bossDistance = 4.6f});
    world.Click();
    EXPECT_EQ(world.fight().currentBossHealth, 20);
    EXPECT_TRUE(world.engine().log().Contains("攻击挥空 - 距离太远，未命中Boss"));
    EXPECT_EQ(world.Count("播放剑的'砍'动画"), 1u);
    EXPECT_TRUE(world.fight().isAttackCooldown);
}

TEST(BossBattleSystem, AHitFlashesTheBossWhiteForATenthOfASecond) {
    BossWorld world;
    world.Click();
    auto* renderer = world.Find("Boss").GetComponent<platform::MeshRenderer>();
    EXPECT_EQ(renderer->material.color.g, 1);
    // Nine more frames after the two of the click bring the time since the hit to about 0.17 s,
    // past the tenth of a second.
    world.Seconds(0.15f);
    EXPECT_NEAR(renderer->material.color.g, 0.1f, 1e-6);
}

TEST(BossBattleSystem, HidingTheSwordHidesTheControlsAndRefusesAttacks) {
    BossWorld world;
    world.Find("Sword").SetActive(false);
    // One frame is enough for the fight to notice the hidden sword, since the hint is checked
    // straight afterwards.
    world.Seconds(kDt);
    EXPECT_FALSE(world.Find("AttackHint").activeSelf());
    world.Click();
    EXPECT_EQ(world.fight().currentBossHealth, 20);
}

TEST(BossBattleSystem, InTheTouchSchemeOnlyTheButtonAttacks) {
    BossWorld world({.mobile = true});
    EXPECT_TRUE(world.Find("AttackButton").activeSelf());
    EXPECT_FALSE(world.Find("AttackHint").activeSelf());
    world.Click();
    EXPECT_EQ(world.fight().currentBossHealth, 20);
    // The button's handler deals its damage within the call, so no frame has to pass before the
    // health is read.
    world.fight().OnAttackButtonPressed();
    EXPECT_EQ(world.fight().currentBossHealth, 19);
}

}  // namespace

namespace {

// The health is counted in the component itself and the slider merely displays it, so a missing
// slider costs a log message and not the hit.
TEST(BossBattleSystem, WithoutItsHealthBarTheFightSaysSoAndStillCountsTheHits) {
    BossWorld world({.withSlider = false});
    EXPECT_TRUE(world.engine().log().Contains("Boss血量滑动条未设置！"));
    world.Click();
    EXPECT_EQ(world.fight().currentBossHealth, 19);
}

}  // namespace
