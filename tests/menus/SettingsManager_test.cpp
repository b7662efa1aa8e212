/*
 * Runs a game scene's settings panel through Escape, its buttons and its slider. Opening remembers
 * the controller and cursor state, stops time, disables the controller and hides the listed
 * controls. Closing reverses this, with the cursor handled according to the control scheme.
 * Sensitivity goes from the store through a clamp to slider, text and controller at scene start,
 * and from the slider back to the store when it moves. Tests that need a stored value write it
 * after creating the world and before calling Start.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "menus/SettingsManager.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Time.h"
#include "platform/render/Cursor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/PlayerMovement.h"
#include "support/SceneFixture.h"

using menus::SettingsManager;
using platform::Cursor;
using platform::CursorLockMode;
using platform::StoredSettings;

namespace {

// A game scene's panel with its slider, text and buttons, the player controller and two on-screen controls.
struct PanelWorld : test_support::SceneFixture {
    SettingsManager* settings = nullptr;
    player::PlayerMovement* movement = nullptr;
    platform::GameObject* panel = nullptr;
    platform::Slider* slider = nullptr;
    platform::Text* text = nullptr;
    platform::Button* continueButton = nullptr;
    platform::Button* exitButton = nullptr;
    platform::Button* settingsButton = nullptr;
    platform::GameObject* joystick = nullptr;
    platform::GameObject* useButton = nullptr;

    // Only registers the builder. The scene pointers stay null until Start loads scene 1, which
    // leaves room to prepare the store.
    explicit PanelWorld(bool touch = false) {
        engine.scenes().Register(1, "GameScene", [this, touch](platform::Scene& s) {
            movement = &s.CreateObject("PlayerBody").AddComponent<player::PlayerMovement>();
            // Decides how closing treats the cursor: hidden and locked for keyboard and mouse, or
            // put back as it was for touch.
            movement->useTouchControl = touch;
            panel = &s.CreateObject("SettingsPanel");
            slider = &s.CreateObject("Sensitivity", &panel->transform()).AddComponent<platform::Slider>();
            text = &s.CreateObject("SensitivityText", &panel->transform()).AddComponent<platform::Text>();
            continueButton = &s.CreateObject("Continue", &panel->transform()).AddComponent<platform::Button>();
            exitButton = &s.CreateObject("Exit", &panel->transform()).AddComponent<platform::Button>();
            settingsButton = &s.CreateObject("SettingsButton").AddComponent<platform::Button>();
            joystick = &s.CreateObject("Joystick");
            useButton = &s.CreateObject("UseButton");
            settings = &s.CreateObject("Settings").AddComponent<SettingsManager>();
            settings->settingsPanel = panel;
            settings->sensitivitySlider = slider;
            settings->sensitivityValueText = text;
            settings->continueButton = continueButton;
            settings->exitButton = exitButton;
            settings->settingsButton = settingsButton;
            settings->playerMovement = movement;
            // The empty entry sits in the middle on purpose: the use button after it must still be
            // hidden, so the loop has to skip null rather than stop.
            settings->uiObjectsToHide = {joystick, nullptr, useButton};
        });
    }

    // Goes through a menu scene first, then loads the game scene and runs one frame so that its
    // components have started.
    void Start() {
        Load([](platform::Scene& s) { s.CreateObject("Menu"); });
        engine.LoadSceneNow(1);
        Frames(1);
    }
    // One frame with the key down and one with it up, so the next call counts as a new press and
    // not as a key still held.
    void PressEscape() {
        engine.RunFrame(1.0f / 60, [](platform::Input& in) { in.SetKey(platform::Key::Escape, true); });
        engine.RunFrame(1.0f / 60, [](platform::Input& in) { in.SetKey(platform::Key::Escape, false); });
    }
};

}  // namespace

TEST(SettingsManager, EscapePausesFreesTheCursorHidesTheControlsAndEscapeAgainResumes) {
    PanelWorld w;
    w.Start();
    EXPECT_FALSE(w.panel->activeSelf());
    const float before = platform::Time::time();
    w.PressEscape();
    EXPECT_TRUE(w.settings->isSettingsOpen);
    EXPECT_TRUE(w.panel->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 0);
    EXPECT_FALSE(w.movement->enabled());
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    EXPECT_FALSE(w.joystick->activeSelf());
    EXPECT_FALSE(w.useButton->activeSelf());
    w.Frames(30);
    // The frame in which the key goes down still advances by 1/60 s, as the pause only begins
    // during it. The release frame and the 30 after it add nothing.
    EXPECT_FLOAT_EQ(platform::Time::time(), before + 1.0f / 60) << "game time stood still while open";

    w.PressEscape();  // read while the game is paused
    EXPECT_FALSE(w.settings->isSettingsOpen);
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_TRUE(w.movement->enabled());
    EXPECT_FALSE(Cursor::visible) << "keyboard and mouse: hidden and locked again";
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked);
    EXPECT_TRUE(w.joystick->activeSelf());
}

TEST(SettingsManager, OpeningTwiceChangesNothingTheSecondTimeAndClosingWhenClosedDoesNothing) {
    PanelWorld w;
    w.Start();
    // A close that did not check whether the panel is open would restore a state that was never
    // saved.
    w.settings->CloseSettings();
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked) << "untouched by a close while closed";
    w.PressEscape();
    // Opens through the button while the panel is already open. Saving again here would record the
    // paused state, with the controller disabled and the cursor visible and free, and the close
    // below would then bring that back.
    w.settingsButton->onClick.Raise();
    EXPECT_TRUE(w.settings->wasPlayerControlEnabled) << "the second open did not remember the disabled controller";
    EXPECT_EQ(w.settings->previousLockMode, CursorLockMode::Locked);
    EXPECT_FALSE(w.settings->wasCursorVisible);
    w.continueButton->onClick.Raise();
    EXPECT_TRUE(w.movement->enabled());
    EXPECT_FALSE(w.settings->isSettingsOpen);
}

TEST(SettingsManager, AControllerDisabledBeforeOpeningStaysDisabledAfterClosing) {
    PanelWorld w;
    w.Start();
    // The controller is switched off before opening, so closing must restore the remembered flag
    // and not simply enable it.
    w.movement->SetEnabled(false);
    w.joystick->SetActive(false);
    w.settings->OpenSettings();
    w.settings->CloseSettings();
    EXPECT_FALSE(w.movement->enabled());
    EXPECT_TRUE(w.joystick->activeSelf()) << "listed controls are shown after closing, whatever they were";
}

TEST(SettingsManager, TheTouchSchemeGetsItsCursorBackExactly) {
    PanelWorld w(true);
    w.Start();
    // Hidden but not locked matches neither the open panel, which shows the cursor, nor the
    // keyboard scheme, which locks it. Getting exactly this pair back proves that the saved values
    // were used.
    Cursor::visible = false;
    Cursor::lockState = CursorLockMode::None;
    w.settings->OpenSettings();
    EXPECT_TRUE(Cursor::visible);
    w.settings->CloseSettings();
    EXPECT_FALSE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
}

TEST(SettingsManager, TheStoredSensitivityIsClampedOnEveryReadAndNeverRewritten) {
    struct Case {
        float stored;
        float applied;
    };
    // One value below the range of 1 to 100, one above it and one inside, which must pass
    // unchanged.
    for (Case c : {Case{0.5f, 1}, Case{250, 100}, Case{37.25f, 37.25f}}) {
        PanelWorld w;
        // Written once the world exists and before the scene starts, since the manager reads the
        // value at start-up.
        StoredSettings::SetFloat("MouseSensitivity", c.stored);
        w.Start();
        EXPECT_FLOAT_EQ(w.slider->value(), c.applied) << c.stored;
        EXPECT_FLOAT_EQ(w.movement->mouseSensitivity, c.applied) << c.stored;
        // Touch uses a tenth of the mouse value, taken after the clamp: 250 becomes 100 and then
        // 10, while 37.25 gives 3.725.
        EXPECT_FLOAT_EQ(w.movement->touchSensitivity, c.applied * 0.1f) << c.stored;
        EXPECT_FLOAT_EQ(w.settings->GetCurrentSensitivity(), c.applied) << c.stored;
        // Giving the slider its first value must not count as a move by the player, or the stored
        // 250 would be replaced by 100.
        EXPECT_FLOAT_EQ(StoredSettings::GetFloat("MouseSensitivity"), c.stored) << "starting the scene wrote nothing";
    }
}

TEST(SettingsManager, AnEmptyStoreGivesFiveAndADamagedOneTheDefault) {
    PanelWorld w;
    // NaN compares false with both limits, so a clamp by comparisons alone could let it through to
    // the controller.
    StoredSettings::SetFloat("MouseSensitivity", std::nanf(""));
    w.Start();
    EXPECT_FLOAT_EQ(w.movement->mouseSensitivity, 5);
    EXPECT_EQ(w.text->text, "5");
}

TEST(SettingsManager, MovingTheSliderStoresAndAppliesEachValueAndShowsItRoundedToEven) {
    PanelWorld w;
    w.Start();
    w.settings->OpenSettings();
    struct Case {
        float value;
        const char* shown;
    };
    // Both halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4, where rounding half up
    // would show 3 for the first. Only the text is rounded; the store and the controller get the
    // exact value.
    for (Case c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{42.7f, "43"}}) {
        w.slider->SetValue(c.value);
        EXPECT_EQ(w.text->text, c.shown) << c.value;
        EXPECT_FLOAT_EQ(StoredSettings::GetFloat("MouseSensitivity"), c.value);
        EXPECT_FLOAT_EQ(w.movement->mouseSensitivity, c.value);
        // No frame has run and the panel is still open, so the save happens while the slider
        // change is handled.
        EXPECT_FALSE(w.engine.settings().dirty()) << "saved at once";
    }
    // The fixture sets no limits on the slider, so these come from the manager and agree with the
    // clamp on stored values.
    EXPECT_FLOAT_EQ(w.slider->minValue(), 1);
    EXPECT_FLOAT_EQ(w.slider->maxValue(), 100);
}

TEST(SettingsManager, TheExitButtonResumesTimeAndLoadsTheMainMenu) {
    PanelWorld w;
    w.Start();
    w.PressEscape();
    // Stays at -1 if the menu is never built, so the last check also proves that the load took
    // place.
    float scaleWhenMenuLoaded = -1;
    w.engine.scenes().Register(0, "Menu", [&](platform::Scene&) { scaleWhenMenuLoaded = platform::Time::timeScale(); });
    w.exitButton->onClick.Raise();
    // Checked before another frame runs, so the button's handler itself resumes time. The menu,
    // built during the next frame, then starts with the scale at 1.
    EXPECT_EQ(platform::Time::timeScale(), 1);
    w.Frames(1);
    EXPECT_EQ(w.engine.scene().buildIndex(), 0);
    EXPECT_EQ(scaleWhenMenuLoaded, 1);
}
