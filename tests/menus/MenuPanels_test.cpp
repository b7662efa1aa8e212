/*
 * Checks the menu screens: switching panels, starting the game, quitting and the timed splash.
 * Buttons are pressed by raising their click event, sounds are counted in the audio system's list
 * of plays, and delays are measured by running short frames against game time. The panel tests
 * share a fixture, while the others build scenes of their own because they need particular
 * builders or components.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "menus/GameManager.h"
#include "menus/SplashController.h"
#include "menus/UIManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "support/SceneFixture.h"

namespace {

// Declared at file level so that it outlives every scene whose manager holds a pointer to it. Its
// name is what Clicks looks for, so the two must stay the same.
const platform::AudioClip kClick("click", 100, std::vector<float>(10, 0.0f));

int Clicks(platform::Engine& engine) {
    int n = 0;
    for (const auto& p : engine.System<platform::AudioSystem>().plays()) n += p.clip == "click";
    return n;
}

// The pointers are filled in by the scene builder and are valid only while that scene is loaded.
struct Panels : test_support::SceneFixture {
    platform::GameObject* main = nullptr;
    platform::GameObject* settings = nullptr;
    platform::Button* settingsButton = nullptr;
    platform::Button* backButton = nullptr;
    menus::UIManager* ui = nullptr;

    Panels() {
        Load([this](platform::Scene& s) {
            main = &s.CreateObject("Main");
            settings = &s.CreateObject("Settings");
            // Each button is a child of the panel it leads away from, so it disappears along with
            // that panel.
            settingsButton = &s.CreateObject("SettingsButton", &main->transform()).AddComponent<platform::Button>();
            backButton = &s.CreateObject("BackButton", &settings->transform()).AddComponent<platform::Button>();
            auto& o = s.CreateObject("UI");
            // The source sits on the manager's own object, where the manager picks it up. It must
            // not play by itself.
            o.AddComponent<platform::AudioSource>().playOnAwake = false;
            ui = &o.AddComponent<menus::UIManager>();
            ui->mainMenuPanel = main;
            ui->settingsPanel = settings;
            ui->buttonClickSound = &kClick;
            ui->settingsButton = settingsButton;
            ui->backButton = backButton;
        });
        // After this frame the buttons are bound and the settings panel, which the builder left
        // active, is hidden.
        Frames(1);
    }
};

}  // namespace

TEST(MenuPanels, SettingsAndBackSwitchThePanelsWithOneClickSoundEach) {
    Panels p;
    EXPECT_TRUE(p.main->activeSelf());
    EXPECT_FALSE(p.settings->activeSelf());
    p.settingsButton->onClick.Raise();
    EXPECT_FALSE(p.main->activeSelf());
    EXPECT_TRUE(p.settings->activeSelf());
    p.backButton->onClick.Raise();
    EXPECT_TRUE(p.main->activeSelf());
    EXPECT_FALSE(p.settings->activeSelf());
    EXPECT_EQ(Clicks(p.engine), 2) << "the manager took its own object's audio source";
}

TEST(MenuPanels, BindingTheButtonsAgainKeepsOneBindingEach) {
    Panels p;
    // The buttons were already bound at start-up. If these two calls only added handlers, one
    // press would play three clicks and the event would hold three handlers.
    p.ui->SetupButtons(p.settingsButton, p.backButton);
    p.ui->SetupButtons(p.settingsButton, p.backButton);
    p.settingsButton->onClick.Raise();
    EXPECT_EQ(Clicks(p.engine), 1);
    EXPECT_EQ(p.settingsButton->onClick.HandlerCount(), 1u);
}

TEST(StartMenu, StartShowsTheTextContinueLoadsTheHouseASecondLaterQuitQuits) {
    test_support::SceneFixture f;
    int houseLoads = 0;
    f.engine.scenes().Register(1, "GameScene", [&](platform::Scene&) { ++houseLoads; });
    platform::GameObject *main = nullptr, *text = nullptr, *loading = nullptr;
    menus::GameManager* game = nullptr;
    f.Load([&](platform::Scene& s) {
        main = &s.CreateObject("Main");
        text = &s.CreateObject("Text");
        loading = &s.CreateObject("Loading");
        // Text and loading start hidden and the main panel shown, so each check below sees a real
        // change of state.
        text->SetActive(false);
        loading->SetActive(false);
        game = &s.CreateObject("Game").AddComponent<menus::GameManager>();
        game->mainMenuPanel = main;
        game->textPanel = text;
        game->loadingPanel = loading;
        game->startButton = &s.CreateObject("Start").AddComponent<platform::Button>();
        game->continueButton = &s.CreateObject("Continue").AddComponent<platform::Button>();
        game->quitButton = &s.CreateObject("Quit").AddComponent<platform::Button>();
        game->clickSound = &kClick;
    });
    f.Frames(1);
    // The builder puts no audio source on this object, so one that is present was added by the
    // manager itself. The next line dereferences it, hence the assertion that stops the test.
    ASSERT_NE(game->audioSource, nullptr) << "added at creation";
    EXPECT_FALSE(game->audioSource->playOnAwake);

    game->startButton->onClick.Raise();
    EXPECT_FALSE(main->activeSelf());
    EXPECT_TRUE(text->activeSelf());
    game->continueButton->onClick.Raise();
    EXPECT_FALSE(text->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    // The delay is counted from the press. The loop below ends at the first load or after 3 s of
    // game time, so a load that never comes fails the test instead of hanging it.
    const float pressed = platform::Time::time();
    while (houseLoads == 0 && platform::Time::time() < pressed + 3) f.Frames(1, 0.02f);
    EXPECT_EQ(houseLoads, 1);
    // The tolerance equals three frames of 0.02 s, which leaves room for the frame in which the
    // wait ends and for the load that follows it.
    EXPECT_NEAR(platform::Time::time() - pressed, 1, 0.06);
    EXPECT_EQ(f.engine.scene().buildIndex(), 1);
}

TEST(StartMenu, QuitPlaysTheClickAndEndsTheRun) {
    test_support::SceneFixture f;
    platform::Button* quit = nullptr;
    f.Load([&](platform::Scene& s) {
        // The panels and the other two buttons stay unset, so quitting also has to work in a
        // manager that has only this button.
        auto& game = s.CreateObject("Game").AddComponent<menus::GameManager>();
        quit = game.quitButton = &s.CreateObject("Quit").AddComponent<platform::Button>();
        game.clickSound = &kClick;
    });
    f.Frames(1);
    quit->onClick.Raise();
    EXPECT_TRUE(f.engine.quitRequested());
    EXPECT_EQ(Clicks(f.engine), 1);
}

TEST(Splash, ShowsItsPictureAtFourSecondsAndLoadsTheMenuAtSeven) {
    test_support::SceneFixture f;
    int menuLoads = 0;
    platform::GameObject* picture = nullptr;
    f.engine.scenes().Register(0, "MainMenu", [&](platform::Scene&) { ++menuLoads; });
    f.engine.scenes().Register(3, "Splash", [&](platform::Scene& s) {
        picture = &s.CreateObject("Picture");
        s.CreateObject("Splash").AddComponent<menus::SplashController>().endingObject = picture;
    });
    f.engine.LoadSceneNow(3);
    // Starts the count afresh, so that only loads requested by the splash are counted.
    menuLoads = 0;
    // The picture is created active, so it is the controller that hides it within this first
    // frame.
    f.Frames(1, 0.02f);
    EXPECT_FALSE(picture->activeSelf());
    while (platform::Time::time() < 3.95f) f.Frames(1, 0.02f);
    // The waits compare with absolute game time, so the clock must start at zero with the fixture.
    // Stopping 0.05 s on either side of 4 s leaves more than two frames of 0.02 s as a margin.
    EXPECT_FALSE(picture->activeSelf());
    while (platform::Time::time() < 4.05f) f.Frames(1, 0.02f);
    EXPECT_TRUE(picture->activeSelf());
    while (platform::Time::time() < 6.95f) f.Frames(1, 0.02f);
    EXPECT_EQ(menuLoads, 0);
    while (platform::Time::time() < 7.1f) f.Frames(1, 0.02f);
    // The margin after 7 s is 0.1 s, or five frames, since the scene load has to fit in as well.
    EXPECT_EQ(menuLoads, 1);
}
