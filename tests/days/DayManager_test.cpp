/*
 * Runs the day cycle frame by frame in a small scene and checks, at chosen game times, what is
 * shown, what plays, what is enabled and what was logged. DayWorld wires a DayManager to its
 * cards, blackout, camera, player and hunter, and lets a test change the settings while the scene
 * is being built. Tests then advance with RunUntil and query through Shown, Alpha and
 * PlayerHasControl. Time moves forward within a world, so the checks must stay in chronological
 * order.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "days/DayManager.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

using days::DayManager;

namespace fixture {

// Stands in for the hunter: the day cycle finds it by its class name.
class Crone_AI : public platform::Behaviour {};
class PlayerMovement : public platform::Behaviour {};

}  // namespace fixture

namespace {

// The AudioSource in DayWorld is given the address of this clip, so it lives at namespace scope
// and outlasts the worlds that point to it.
const platform::AudioClip kChime("chime", 100, std::vector<float>(50, 0.0f));

// The pointers refer to objects that belong to the scene and are filled in while Load runs the
// builder, so nothing here deletes them.
struct DayWorld : test_support::SceneFixture {
    DayManager* days = nullptr;
    fixture::Crone_AI* crone = nullptr;
    platform::NavMeshAgent* agent = nullptr;
    platform::Behaviour* controller = nullptr;

    // Wake-up clips of 5 s (day 1), 3 s (day 2) and 1.5 s (day 3 on).
    explicit DayWorld(std::function<void(DayManager&)> setUp = {}) {
        Load([&, setUp](platform::Scene& s) {
            auto& body = s.CreateObject("PlayerBody");
            controller = &body.AddComponent<fixture::PlayerMovement>();
            // Movement, AI script and agent start switched off, so an enabled flag seen later
            // shows that the cycle turned it on.
            controller->SetEnabled(false);
            auto& hunter = s.CreateObject("Crone");
            // The script and the agent sit on a child, while enemyObjects below lists the parent,
            // so the manager has to look beneath a listed object.
            auto& hunterBody = s.CreateObject("Body", &hunter.transform());
            crone = &hunterBody.AddComponent<fixture::Crone_AI>();
            crone->SetEnabled(false);
            agent = &hunterBody.AddComponent<platform::NavMeshAgent>();
            agent->SetEnabled(false);

            auto& rig = s.CreateObject("WakeUpCamera");
            auto& anim = rig.AddComponent<platform::Animation>();
            anim.playAutomatically = false;
            const std::pair<const char*, float> clips[] = {{"PlayerInBed", 5}, {"PlayerInBed2", 3}, {"PlayerInBed3", 1.5f}};
            for (auto [name, length] : clips)
                anim.AddClip(platform::AnimationClip(name, length).Position("", 0, {0, 0.5f, 0}).Position("", length, {0, 1.6f, 0}));

            auto& d = s.CreateObject("DayManager").AddComponent<DayManager>();
            d.blackoutImage = &s.CreateObject("Blackout").AddComponent<platform::Image>();
            d.blackoutImage->color = platform::Color::black();
            for (int i = 1; i <= 5; ++i)
            {
                auto& card = s.CreateObject("Day" + std::to_string(i));
                // Hidden at first, so that seeing Day1 later proves the manager showed it.
                card.SetActive(false);
                d.dayImages.push_back(&card.AddComponent<platform::Image>());
            }
            d.gameOverPanel = &s.CreateObject("GameOver");
            // With a null entry in the list, the tests also require the cycle to get past a gap.
            d.playerUIs = {&s.CreateObject("Joystick"), nullptr, &s.CreateObject("UseButton")};
            d.wakeUpCamera = &rig;
            d.wakeUpCameraAnim = &anim;
            d.playerBody = &body;
            d.playerMovementScript = controller;
            d.enemyObjects = {&hunter};
            d.aiScriptName = "Crone_AI";
            d.dayAudioSource = &s.CreateObject("DaySound").AddComponent<platform::AudioSource>();
            d.dayAudioSource->playOnAwake = false;
            d.dayAudioSource->clip = &kChime;
            days = &d;
            // Runs after the default wiring, so a test's own settings win.
            if (setUp) setUp(d);
        });
    }
    // Takes an absolute game time, not a duration, and does nothing if that time has passed. The
    // 1e-4 margin absorbs rounding in the summed 0.02 s steps, which could otherwise cost an extra
    // frame.
    void RunUntil(float t) {
        while (platform::Time::time() < t - 1e-4f) engine.RunFrame(0.02f);
    }
    // Looks at the object's own flag, not at its parents, and takes the first object with the
    // name. An unknown name gives false too, so the spelling matters most where false is expected.
    bool Shown(const char* name) {
        for (auto* o : engine.scene().AllObjects())
            if (o->name() == name) return o->activeSelf();
        return false;
    }
    // The named object must carry an Image; -1 marks a name that was not found.
    float Alpha(const char* name) {
        for (auto* o : engine.scene().AllObjects())
            if (o->name() == name) return o->GetComponent<platform::Image>()->color.a;
        return -1;
    }
    bool PlayerHasControl() { return Shown("PlayerBody") && controller->enabled() && Shown("Joystick"); }
    platform::Animation& rig() { return *days->wakeUpCameraAnim; }
};

}  // namespace

TEST(DayCycle, FirstDayShowsTheCardThenWakesUpAndHandsOverControl) {
    DayWorld w;
    w.engine.RunFrame(0.02f);
    EXPECT_TRUE(w.Shown("Blackout"));
    EXPECT_FLOAT_EQ(w.Alpha("Blackout"), 1);
    // The blackout lets clicks through on a normal day, whereas at game over this flag is expected
    // to be true.
    EXPECT_FALSE(w.days->blackoutImage->raycastTarget);
    EXPECT_FALSE(w.Shown("PlayerBody"));
    EXPECT_FALSE(w.Shown("GameOver"));
    EXPECT_TRUE(w.Shown("WakeUpCamera"));
    EXPECT_FALSE(w.Shown("Joystick"));

    w.RunUntil(1.3f);
    EXPECT_TRUE(w.Shown("Day1"));
    EXPECT_GT(w.Alpha("Day1"), 0.3f);
    EXPECT_LT(w.Alpha("Day1"), 0.8f);
    w.RunUntil(2.5f);
    EXPECT_FLOAT_EQ(w.Alpha("Day1"), 1);
    EXPECT_EQ(w.engine.System<platform::AudioSystem>().plays().size(), 1u);
    w.RunUntil(4.2f);
    EXPECT_FALSE(w.Shown("Day1"));
    EXPECT_TRUE(w.rig().IsPlaying("PlayerInBed"));
    EXPECT_FALSE(w.PlayerHasControl());
    EXPECT_LT(w.Alpha("Blackout"), 1);

    // Control comes 2 s before the 5 s clip ends; both cameras exist for those 2 s.
    w.RunUntil(7.0f);
    EXPECT_FALSE(w.PlayerHasControl());
    // The clip starts just after 4 s, so 4 + (5 - 2) puts the handover just after 7 s, and the
    // clip's end, with the camera going off, just after 9 s.
    w.RunUntil(7.3f);
    EXPECT_TRUE(w.PlayerHasControl());
    EXPECT_FALSE(w.Shown("Blackout"));
    EXPECT_TRUE(w.crone->enabled());
    EXPECT_TRUE(w.agent->enabled());
    // For a listed enemy the message names the listed object, Crone; the messages of the scene
    // search name Body, which carries the script.
    EXPECT_TRUE(w.engine.log().Contains("已启用 Crone 上的 Crone_AI"));
    EXPECT_TRUE(w.Shown("WakeUpCamera"));
    w.RunUntil(9.4f);
    EXPECT_FALSE(w.Shown("WakeUpCamera"));
}

TEST(DayCycle, DayWithoutACardStartsFadingTheBlackoutAfterOneSecond) {
    DayWorld w([](DayManager& d) {
        // One card remains, for day 1, so day 2 has none and its wake-up begins after about 1 s
        // instead of 4.
        d.dayImages.resize(1);
        d.currentDay = 2;
    });
    w.RunUntil(0.9f);
    EXPECT_FLOAT_EQ(w.Alpha("Blackout"), 1);
    w.RunUntil(1.3f);
    EXPECT_LT(w.Alpha("Blackout"), 1);
    EXPECT_TRUE(w.rig().IsPlaying("PlayerInBed2"));
    EXPECT_TRUE(w.engine.System<platform::AudioSystem>().plays().empty()) << "no card, no day sound";
    w.RunUntil(2.2f);
    EXPECT_TRUE(w.PlayerHasControl()) << "the 3 s clip hands over 1 s after it starts";
}

TEST(DayCycle, LaterDaysReuseTheThirdClipAndAShortClipHandsOverAtOnce) {
    // There are three clips, so days 4 and 5 must fall back on the last. Since 1.5 - 2 is
    // negative, there is no wait: control is there by 4.1 s while the clip still plays.
    for (int day : {3, 4, 5}) {
        SCOPED_TRACE(day);
        DayWorld w([day](DayManager& d) { d.currentDay = day; });
        w.RunUntil(4.1f);
        EXPECT_TRUE(w.rig().IsPlaying("PlayerInBed3"));
        EXPECT_TRUE(w.PlayerHasControl()) << "a 1.5 s clip leaves nothing to wait for";
    }
}

TEST(DayCycle, MissingWakeUpClipMeansNoWait) {
    // Day 1 looks its clip up by this name; with no match nothing plays, and there is no length to
    // wait for.
    DayWorld w([](DayManager& d) { d.wakeUpAnimName1 = "NoSuchClip"; });
    w.RunUntil(4.1f);
    EXPECT_TRUE(w.PlayerHasControl());
    EXPECT_FALSE(w.rig().IsPlaying());
}

TEST(DayCycle, NoMaxDaysGoesStraightToGameOverLoggingDayZero) {
    DayWorld w([](DayManager& d) { d.maxDays = 0; });
    // DayWorld starts both off, so they must be turned on for the switch-off to show.
    w.crone->SetEnabled(true);
    w.agent->SetEnabled(true);
    w.engine.RunFrame(0.02f);
    EXPECT_FALSE(w.crone->enabled());
    EXPECT_FALSE(w.agent->enabled());
    EXPECT_TRUE(w.engine.log().Contains("已禁用AI脚本：Body 上的 Crone_AI"));
    EXPECT_TRUE(w.days->blackoutImage->raycastTarget);
    EXPECT_FALSE(w.Shown("Day1"));
    // The panel is up by 2.1 s, but the completion message must not be there yet; by 4.2 s it has
    // been logged once and the blackout is gone.
    w.RunUntil(2.1f);
    EXPECT_TRUE(w.Shown("GameOver"));
    EXPECT_FALSE(w.engine.log().Contains("游戏结束"));
    w.RunUntil(4.2f);
    EXPECT_FALSE(w.Shown("Blackout"));
    EXPECT_EQ(w.engine.log().Count("游戏结束 - 第0天完成"), 1u);
    EXPECT_FALSE(w.PlayerHasControl());
}

TEST(DayCycle, AfterTheLastDeathTheFifthDayIsCompleted) {
    DayWorld w;
    // By 10 s the first day is through its wake-up, with the camera off by 9.4 s, so the trigger
    // does not cut into it.
    w.RunUntil(10);
    // Six is past the fifth and last day, so the trigger leads to game over, and the log names the
    // day completed, not the counter.
    w.days->currentDay = 6;
    w.days->TriggerNextDay();
    EXPECT_FALSE(w.controller->enabled());
    w.RunUntil(15);
    EXPECT_EQ(w.engine.log().Count("游戏结束 - 第5天完成"), 1u);
}

TEST(DayCycle, WithoutTheSceneSearchGameOverSwitchesNoEnemyOff) {
    DayWorld w([](DayManager& d) {
        d.maxDays = 0;
        // The hunter is still in enemyObjects yet stays on: at game over the switching off goes
        // through the scene search, not through that list.
        d.autoFindDisabledAI = false;
    });
    w.crone->SetEnabled(true);
    w.engine.RunFrame(0.02f);
    EXPECT_TRUE(w.crone->enabled());
}

TEST(DayCycle, TheDefaultScriptNameLeavesTheHunterOff) {
    DayWorld w([](DayManager& d) {
        // No component in the scene has this class name, so the handover finds no script to
        // enable; the agent has a switch of its own.
        d.aiScriptName = "EnemyAI";
        d.enableNavMeshAgent = false;
    });
    w.RunUntil(7.5f);
    EXPECT_TRUE(w.PlayerHasControl());
    EXPECT_FALSE(w.crone->enabled());
    EXPECT_FALSE(w.agent->enabled());
}

TEST(DayCycle, TheSceneSearchFindsAnInactiveHunterOutsideTheEnemyList) {
    // With the list empty, the scene search is the one way to the hunter, and it must reach a
    // script whose parent object is inactive.
    DayWorld w([](DayManager& d) { d.enemyObjects.clear(); });
    w.crone->gameObject().transform().parent()->gameObject().SetActive(false);
    w.RunUntil(7.5f);
    EXPECT_TRUE(w.crone->enabled());
    EXPECT_TRUE(w.agent->enabled());
    EXPECT_TRUE(w.engine.log().Contains("已启用AI脚本：Body 上的 Crone_AI"));
}
