#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ExtraRun.h"
#include "extra/BossBattleSystem.h"
#include "extra/MadEnemyAI.h"
#include "menus/SettingsManager.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Application.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "player/PlayerMovement.h"

namespace {

using extra_scenario::ExtraRun;
using extra_scenario::kDt;
using extra_scenario::kFps;
using platform::Input;
using platform::Vector2;
using platform::Vector3;

extra::MadEnemyAI& Madman(ExtraRun& run) { return *run.Find("Madman")->GetComponent<extra::MadEnemyAI>(); }
menus::SettingsManager& Pause(ExtraRun& run) { return *run.engine.scene().FindObjectOfType<menus::SettingsManager>(); }
bool PanelShown(ExtraRun& run) { return run.Find("Settings Panel")->activeInHierarchy(); }

// Runs the yard untouched until the cutscene has let the madman loose and he has run for a moment.
void UntilTheChase(ExtraRun& run) {
    for (int i = 0; i < 10 * kFps && !Madman(run).enabled(); ++i) run.engine.RunFrame(kDt);
    ASSERT_TRUE(Madman(run).enabled());
    for (int i = 0; i < kFps / 5; ++i) run.engine.RunFrame(kDt);
}

// The scheme and the screen's size are global: both go back when the test ends.
struct TouchScheme {
    explicit TouchScheme(bool on) { platform::Application::SetTouchScheme(on); }
    ~TouchScheme() {
        platform::Application::SetTouchScheme(false);
        platform::Screen::SetSize(1280, 720);
    }
};

platform::Rect BoxOf(ExtraRun& run, const std::string& name) {
    return run.Find(name)->GetComponent<platform::RectTransform>()->worldRect();
}

void Press(ExtraRun& run, const std::function<void(Input&, bool)>& button) {
    run.engine.RunFrame(kDt, [&](Input& in) { button(in, true); });
    run.engine.RunFrame(kDt, [&](Input& in) { button(in, false); });
}

// A press of the primary button, or of a finger, on the middle of a widget.
void Click(ExtraRun& run, const std::string& widget) {
    const Vector2 at = BoxOf(run, widget).center();
    const bool touch = platform::Application::isTouchScheme();
    run.engine.RunFrame(kDt, [&](Input& in) {
        in.SetMousePosition(at);
        if (touch) in.TouchDown(3, at);
        else in.SetMouseButton(0, true);
    });
    run.engine.RunFrame(kDt, [&](Input& in) {
        if (touch) in.TouchUp(3, at);
        else in.SetMouseButton(0, false);
    });
}

// Each way into the pause and out of it: the yard stops while the panel is open, a setting changed on it is
// kept and acts, and the yard goes on where it stood.
TEST(ExtraPause, EscapeThePadsStartOrTheSettingsButtonStopsTheYardAndItsSettingsActAndResumingGoesOn) {
    struct Case {
        const char* name;
        bool touch;
        std::function<void(ExtraRun&)> open, close;
    };
    auto escape = [](ExtraRun& run) { Press(run, [](Input& in, bool down) { in.SetKey(platform::Key::Escape, down); }); };
    auto start = [](ExtraRun& run) {
        Press(run, [](Input& in, bool down) {
            in.SetPadConnected(true);
            in.SetPadButton(platform::PadButton::Start, down);
        });
    };
    for (const Case& c : {Case{"Escape", false, escape, escape}, Case{"the pad's Start", false, start, start},
                          Case{"the settings button", true, [](ExtraRun& r) { Click(r, "Settings Button"); },
                               [](ExtraRun& r) { Click(r, "Continue"); }}}) {
        SCOPED_TRACE(c.name);
        const TouchScheme scheme(c.touch);
        ExtraRun run(1);
        UntilTheChase(run);
        EXPECT_FALSE(PanelShown(run));
        auto* movement = run.Find("Player")->GetComponent<player::PlayerMovement>();

        c.open(run);
        ASSERT_TRUE(PanelShown(run));
        EXPECT_EQ(platform::Time::timeScale(), 0);
        EXPECT_FALSE(movement->enabled());
        const double pausedAt = run.engine.time().gameTime();
        const Vector3 madmanAt = Madman(run).transform().position();
        for (int i = 0; i < kFps; ++i) run.engine.RunFrame(kDt);
        EXPECT_EQ(run.engine.time().gameTime(), pausedAt) << "the clock stood still";
        EXPECT_EQ(Madman(run).transform().position(), madmanAt) << "and so did he";

        run.Find("Sensitivity")->GetComponent<platform::Slider>()->SetValue(40);
        run.Find("Picture Tab")->GetComponent<platform::Button>()->onClick.Raise();
        run.engine.RunFrame(kDt);
        run.Find("Field Of View")->GetComponent<platform::Slider>()->SetValue(80);
        EXPECT_FLOAT_EQ(platform::StoredSettings::GetFloat("MouseSensitivity", 0), 40);
        EXPECT_EQ(platform::StoredSettings::GetInt("FieldOfView", 0), 80);

        c.close(run);
        EXPECT_FALSE(PanelShown(run));
        EXPECT_EQ(platform::Time::timeScale(), 1);
        EXPECT_TRUE(movement->enabled());
        for (int i = 0; i < kFps / 10; ++i) run.engine.RunFrame(kDt);
        EXPECT_GT(run.engine.time().gameTime(), pausedAt);
        EXPECT_GT(Vector3::Distance(Madman(run).transform().position(), madmanAt), 0.1f) << "he comes on again";
        EXPECT_FLOAT_EQ(movement->mouseSensitivity, 40);
        auto* eye = run.Find("Player")->transform().Find("CrouchRig/HeadRig/Main Camera");
        EXPECT_FLOAT_EQ(eye->gameObject().GetComponent<platform::Camera>()->fieldOfView, 80);
    }
}

// The touch page's layout reaches the yard's own controls: made left-handed there, the stick goes right.
TEST(ExtraPause, OnTheTouchSchemeTheLayoutArrangedThroughThePauseMovesTheYardsControls) {
    const TouchScheme scheme(true);
    ExtraRun run(1);
    UntilTheChase(run);
    auto stickOnTheLeft = [&run] {
        const float x = BoxOf(run, "Joystick").center().x;
        return x < static_cast<float>(platform::Screen::width()) / 2;
    };
    ASSERT_TRUE(stickOnTheLeft());
    for (const char* widget : {"Settings Button", "Touch Tab", "Touch Layout Button"}) {
        Click(run, widget);
        run.engine.RunFrame(kDt);
    }
    run.Find("Left Handed")->GetComponent<platform::Toggle>()->SetIsOn(true);
    for (const char* widget : {"Layout Done", "Continue"}) {
        Click(run, widget);
        run.engine.RunFrame(kDt);
    }
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_FALSE(stickOnTheLeft());
}

// The pause button holds the top's middle on every screen shape: the boss's bar and name stand clear under it.
TEST(ExtraPause, OnTheTouchSchemeThePauseButtonLeavesTheBosssBarAndNameInSight) {
    const TouchScheme scheme(true);
    ExtraRun run(1);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{844, 390}, Vector2{390, 844}, Vector2{1024, 768}}) {
        platform::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        run.engine.RunFrame(kDt);
        const platform::Rect button = BoxOf(run, "Settings Button");
        for (const char* name : {"BossHealthBar", "BossName"}) {
            const platform::Rect box = BoxOf(run, name);
            EXPECT_LT(box.max.y, button.min.y) << name << " at " << size.x << "x" << size.y;
        }
    }
}

TEST(ExtraPause, AMadmanInReachHoldsHisStrikeUntilTheGameGoesOn) {
    ExtraRun run(1);
    UntilTheChase(run);
    Pause(run).OpenSettings();
    const Vector3 player = run.Find("Player")->transform().position();
    Madman(run).navAgent->Warp(player + Vector3{1, 0, 0});
    for (int i = 0; i < kFps; ++i) run.engine.RunFrame(kDt);
    EXPECT_EQ(Madman(run).attackCount, 0);
    EXPECT_FALSE(run.engine.log().Contains("【疯子敌人】发动攻击！"));

    Pause(run).CloseSettings();
    for (int i = 0; i < 3; ++i) run.engine.RunFrame(kDt);
    EXPECT_EQ(Madman(run).attackCount, 1);
}

// The pause panel is worked with the same button that swings the sword: a click on it is no swing. Continue
// goes on, and the main menu button leaves with the clock running.
TEST(ExtraPause, TheButtonThatWorksThePausePanelSwingsNoSwordAndThePanelLeadsBackToTheMenu) {
    ExtraRun run(1);
    UntilTheChase(run);
    Madman(run).SetEnabled(false);
    auto* fight = run.Find("Player")->GetComponent<extra::BossBattleSystem>();
    fight->swordObject->SetActive(true);
    run.engine.RunFrame(kDt);

    Pause(run).OpenSettings();
    run.engine.RunFrame(kDt);
    Click(run, "Continue");
    EXPECT_FALSE(PanelShown(run));
    EXPECT_FALSE(fight->isAttackCooldown) << "no swing";
    Click(run, "Continue");  // the same click with the panel gone: a swing
    EXPECT_TRUE(fight->isAttackCooldown);

    Pause(run).OpenSettings();
    run.engine.RunFrame(kDt);
    Click(run, "Exit");
    run.engine.RunFrame(kDt);
    EXPECT_EQ(run.engine.scene().buildIndex(), 0);
    EXPECT_EQ(platform::Time::timeScale(), 1);
}

// In the exit door's view the same button opens the door: not while it works the pause panel.
TEST(ExtraPause, AClickOnThePausePanelInTheExitDoorsViewLeavesTheDoorShut) {
    ExtraRun run(1);
    ASSERT_TRUE(run.Play("extra_escape.txt", 47, [&](double) {
        if (Madman(run).enabled()) Madman(run).SetEnabled(false);
        return !run.engine.log().Contains("出口门：第一次交互完成，显示逃离摄像机");
    }));
    run.engine.RunFrame(kDt);
    Pause(run).OpenSettings();
    run.engine.RunFrame(kDt);
    Click(run, "Continue");
    EXPECT_FALSE(PanelShown(run));
    EXPECT_FALSE(run.engine.log().Contains("出口门：第二次交互完成，播放开门动画"));
    Click(run, "Continue");
    EXPECT_TRUE(run.engine.log().Contains("出口门：第二次交互完成，播放开门动画"));
}

// The panel's music switch works on the yard's music; switched back on after the fight, the boss's piece stays
// silent.
TEST(ExtraPause, TheMusicSwitchSilencesTheYardsMusicAndLeavesTheBeatenBossSilent) {
    ExtraRun run(1);
    UntilTheChase(run);
    Madman(run).SetEnabled(false);
    platform::GameObject* music = run.Find("Yard Music");
    platform::GameObject* bossMusic = run.Find("BossMusic");
    ASSERT_TRUE(music->activeSelf());
    auto* toggle = run.Find("Music Toggle")->GetComponent<platform::Toggle>();
    ASSERT_TRUE(toggle->isOn());

    Pause(run).OpenSettings();
    toggle->SetIsOn(false);
    EXPECT_FALSE(bossMusic->activeInHierarchy());
    EXPECT_EQ(platform::StoredSettings::GetInt("MusicEnabled", 1), 0);
    Pause(run).CloseSettings();

    run.Find("Player")->GetComponent<extra::BossBattleSystem>()->currentBossHealth = 0;
    run.engine.RunFrame(kDt);
    ASSERT_TRUE(run.engine.log().Contains("Boss被击败！"));
    Pause(run).OpenSettings();
    toggle->SetIsOn(true);
    EXPECT_TRUE(music->activeSelf());
    EXPECT_FALSE(bossMusic->activeInHierarchy());
}

}  // namespace
