/*
 * Runs the game from the main menu and from the house, mostly with a settings file of its own, and
 * checks how choices travel from widgets to the file and on into the house. GameRun loads a scene
 * and plays recorded input against it; Stored opens the same file with a bare engine, either to
 * prepare values beforehand or to read what was left behind. StoredSettings is static and has no
 * path of its own, so each read or write concerns the engine running at that point. For that
 * reason runs that share a file are kept in separate scopes, one ending before the next begins.
 * Scene 0 is the menu and scene 1 the house.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HouseRun.h"
#include "platform/core/Engine.h"
#include "platform/core/InputScript.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/PlayerMovement.h"
#include "scenes/Scenes.h"

namespace fs = std::filesystem;
using platform::StoredSettings;

namespace {

constexpr float kDt = house_scenario::kDt;

// A settings file of the test's own, gone afterwards.
struct SettingsFile {
    fs::path dir;
    // The name joins the running test and the process id, so tests running side by side do not
    // share a directory. Two of these alive in one test would share it, and the first to go would
    // delete the other's file. It has to be made inside a running test, because current_test_info
    // is null elsewhere.
    SettingsFile() {
        dir = fs::temp_directory_path() /
              ("cronehouse-menu-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        // Clears what an aborted run with the same id may have left. The directory is not created
        // here, so a file found later was written by the engine.
        fs::remove_all(dir);
    }
    ~SettingsFile() { fs::remove_all(dir); }
    std::string path() const { return (dir / "settings.json").string(); }
};

// The whole game from the main menu, headless, with its settings in a file as a player's would be.
struct GameRun {
    platform::Engine engine;
    // Scenes are registered before the first one is loaded by its index. Log lines are kept
    // because several tests search them.
    explicit GameRun(const std::string& settingsPath, int scene = 0)
        : engine({.headless = true, .seed = 1, .settingsPath = settingsPath, .keepLogLines = true}) {
        scenes::RegisterAll(engine.scenes());
        engine.LoadSceneNow(scene);
    }

    // Plays scenarios/`file` from the start of the run; stops early once `until` holds.
    template <class F>
    ::testing::AssertionResult Play(const std::string& file, float seconds, F&& until) {
        // Fails only if the script cannot be loaded. Running out of time still counts as success,
        // so callers have to check afterwards that the awaited state was reached.
        std::string error;
        std::optional<platform::InputScript> script =
            platform::InputScript::Load(std::string(CRONEHOUSE_SCENARIOS) + "/" + file, error);
        if (!script) return ::testing::AssertionFailure() << error;
        // The condition is tested before each frame, the first included, so a condition that
        // already holds runs none. The script is applied by game time, not by frame number, and
        // would not advance while the game is paused.
        for (int i = 0; i < static_cast<int>(seconds / kDt) && !until(); ++i)
            engine.RunFrame(kDt, [&](platform::Input&) { script->Apply(engine.time().gameTime(), engine); });
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Play(const std::string& file, float seconds) {
        return Play(file, seconds, [] { return false; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kDt);
    }

    // By name, hidden objects too.
    platform::GameObject* Any(std::string_view name) {
        for (platform::GameObject* o : engine.scene().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    template <class T>
    T& Widget(std::string_view name) {
        platform::GameObject* o = Any(name);
        T* widget = o ? o->GetComponent<T>() : nullptr;
        if (!widget) throw std::runtime_error("no such widget: " + std::string(name));
        return *widget;
    }
};

// What a later run finds in the file.
struct Stored {
    platform::Engine engine;
    explicit Stored(const std::string& path) : engine({.headless = true, .settingsPath = path}) {}
};

}  // namespace

TEST(MenuScenario, AFirstRunShowsTheDefaultsAndStartingTheMenuWritesNothing) {
    SettingsFile file;
    GameRun run(file.path());
    run.Frames(2);
    EXPECT_EQ(run.Widget<platform::Dropdown>("Spawn Preset").captionText->text, "Random");
    EXPECT_FALSE(run.Widget<platform::Toggle>("Original Music Toggle").isOn());
    EXPECT_TRUE(run.Any("Horror Music")->activeInHierarchy());
    EXPECT_FALSE(run.Any("Original Music")->activeInHierarchy());
    EXPECT_TRUE(run.Widget<platform::Toggle>("Music Toggle").isOn());
    EXPECT_TRUE(run.Widget<platform::Toggle>("Crone Toggle").isOn());
    EXPECT_TRUE(run.Any("Menu Crone")->activeSelf());
    EXPECT_FALSE(run.Widget<platform::Toggle>("Outline Toggle").isOn());
    EXPECT_FALSE(run.Any("Photosensitivity Notice")->activeInHierarchy()) << "no window, no notice to wait for";
    EXPECT_TRUE(run.Any("Main Panel")->activeInHierarchy());
    for (const char* name : {"Object 0", "Object 1", "Object 2"}) EXPECT_FALSE(run.Widget<platform::Toggle>(name).isOn()) << name;
    // Flushing first means a pending change would have reached the disk, so the missing file
    // really shows that nothing was set.
    run.engine.settings().Flush();
    EXPECT_FALSE(fs::exists(file.path())) << "nothing was chosen, so nothing was written";
}

TEST(MenuScenario, SwitchingOnTheSecondObjectStoresItAloneAndTheHouseHidesTheOtherTwo) {
    SettingsFile file;
    {
        GameRun run(file.path());
        // Play also succeeds when the two seconds run out, which is why the scene index is
        // asserted again right after it.
        ASSERT_TRUE(run.Play("menu_show_the_chair.txt", 2, [&] { return run.engine.scene().buildIndex() == 1; }));
        ASSERT_EQ(run.engine.scene().buildIndex(), 1) << "the start button loads the house";
        run.Frames(1);
        EXPECT_FALSE(run.Any("Hall Portrait")->activeSelf());
        EXPECT_TRUE(run.Any("Rocking Chair")->activeSelf());
        EXPECT_FALSE(run.Any("Bed Doll")->activeSelf());
        EXPECT_TRUE(run.Any("Crone")->activeSelf());
    }
    Stored later(file.path());
    // Compared as exact text, so spacing and key name count. The three states stand in the order
    // of the objects above: portrait off, chair on, doll off.
    EXPECT_EQ(StoredSettings::GetString("ObjectsVisibility"), R"({"visibleStates":[false,true,false]})");
}

TEST(MenuScenario, StoredSwitchesOfTwoReadAsOffAndTheHouseHasNoHunterAndNoMusic) {
    SettingsFile file;
    {
        // Writes the file through an engine of its own, which is gone before the game opens it.
        Stored earlier(file.path());
        StoredSettings::SetInt("Crone_Is_Show", 2);
        StoredSettings::SetInt("MusicEnabled", 2);
        ASSERT_TRUE(StoredSettings::Save());
    }
    GameRun run(file.path());
    run.Frames(2);
    EXPECT_FALSE(run.Widget<platform::Toggle>("Crone Toggle").isOn());
    EXPECT_FALSE(run.Any("Menu Crone")->activeSelf());
    EXPECT_FALSE(run.Widget<platform::Toggle>("Music Toggle").isOn());
    EXPECT_FALSE(run.Any("Menu Music")->activeSelf());
    run.engine.LoadSceneNow(1);
    // Leaves her plenty of frames to wake in. Checked right after loading, the missing log line
    // would prove little.
    run.Frames(10 * 30);
    EXPECT_FALSE(run.Any("Crone")->activeInHierarchy());
    EXPECT_FALSE(run.engine.log().Contains("Crone_AI: ")) << "she never woke";
    EXPECT_FALSE(run.Any("House Music")->activeSelf()) << "without the panel ever opened";
    EXPECT_EQ(StoredSettings::GetInt("Crone_Is_Show"), 2) << "reading rewrote nothing";
}

TEST(MenuScenario, AStoredSensitivityOf250ShowsAndAppliesAs100) {
    SettingsFile file;
    {
        Stored earlier(file.path());
        StoredSettings::SetFloat("MouseSensitivity", 250);
        ASSERT_TRUE(StoredSettings::Save());
    }
    GameRun run(file.path(), 1);
    run.Frames(2);
    auto* movement = run.Any("Player")->GetComponent<player::PlayerMovement>();
    // The limit is applied on reading: 250 becomes 100 for the movement, the slider and its label,
    // while the stored number stays as it was, as the last check shows.
    EXPECT_FLOAT_EQ(movement->mouseSensitivity, 100);
    EXPECT_FLOAT_EQ(movement->touchSensitivity, 10);
    EXPECT_FLOAT_EQ(run.Widget<platform::Slider>("Sensitivity").value(), 100);
    EXPECT_EQ(run.Widget<platform::Text>("Sensitivity Value").text, "100");
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("MouseSensitivity"), 250);
}

TEST(MenuScenario, APresetChosenThenTheSeedStartIsSavedWhileTheQuickStartOnlyWritesIt) {
    struct Case {
        const char* script;
        bool saved;
    };
    for (Case c : {Case{"menu_preset_then_start.txt", true}, Case{"menu_preset_then_quick_start.txt", false}}) {
        SettingsFile file;
        {
            GameRun run(file.path());
            ASSERT_TRUE(run.Play(c.script, 2.5f, [&] { return run.engine.scene().buildIndex() == 1; }));
            ASSERT_EQ(run.engine.scene().buildIndex(), 1) << c.script;
            EXPECT_EQ(StoredSettings::GetString("SelectedSpawnPreset"), "Preset2") << c.script;
            // Both starts leave Preset2 readable in memory; only the file tells them apart. After
            // the seed start nothing is pending and the file exists, after the quick start the
            // change is still pending and there is no file.
            EXPECT_EQ(run.engine.settings().dirty(), !c.saved) << c.script;
            // The run ends here without the closing save a window's run makes.
            EXPECT_EQ(fs::exists(file.path()), c.saved) << c.script;
        }
        // The quick start left no file, so there is nothing for a later run to read.
        if (!c.saved) continue;
        Stored later(file.path());
        EXPECT_EQ(StoredSettings::GetString("SelectedSpawnPreset"), "Preset2");
        EXPECT_EQ(StoredSettings::GetString("SavedRandomSeed", "none"), "");
    }
}

TEST(MenuScenario, AFingerWorksTheMenuAndItsQuitButtonEndsTheGame) {
    SettingsFile file;
    GameRun run(file.path());
    bool settingsSeen = false;
    ASSERT_TRUE(run.Play("menu_touch_quit.txt", 1.5f, [&] {
        // Latched on every check, because the panel is opened and closed again before the script
        // ends.
        settingsSeen |= run.Any("Settings Panel")->activeInHierarchy();
        return run.engine.quitRequested();
    }));
    EXPECT_TRUE(settingsSeen);
    EXPECT_FALSE(run.Any("Settings Panel")->activeInHierarchy());
    EXPECT_TRUE(run.engine.quitRequested());
}

TEST(MenuScenario, EscapeInTheHousePausesAndItsExitReturnsToTheMenuAtFullSpeed) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl(2));
    platform::GameObject* crone = house.engine.scene().Find("Crone");
    ASSERT_NE(crone, nullptr);
    // This callback works the other way round from the condition GameRun takes: true means carry
    // on, so the play stops at the first frame in which time no longer runs at 1.
    ASSERT_TRUE(house.Play("house_pause.txt", 1, [&](double) { return platform::Time::timeScale() == 1; }));
    ASSERT_EQ(platform::Time::timeScale(), 0);
    EXPECT_FALSE(house.movement->enabled());
    EXPECT_TRUE(house.engine.scene().Find("Settings Panel"));
    const double pausedAt = house.engine.time().gameTime();
    const platform::Vector3 cronePausedAt = crone->transform().position();
    // Each frame is still given a full time step, so only the pause can keep game time and her
    // position exactly equal to the values saved above.
    for (int i = 0; i < 60; ++i) house.engine.RunFrame(house_scenario::kDt);
    EXPECT_EQ(house.engine.time().gameTime(), pausedAt) << "game time stood still";
    EXPECT_EQ(crone->transform().position(), cronePausedAt) << "and so did she";

    // Paused, the script's clock stands still too: the pointer comes from here.
    house.engine.RunFrame(house_scenario::kDt, [](platform::Input& in) {
        in.SetMousePosition({790, 70});
        in.SetMouseButton(0, true);
    });
    house.engine.RunFrame(house_scenario::kDt, [](platform::Input& in) { in.SetMouseButton(0, false); });
    house.engine.RunFrame(house_scenario::kDt);
    EXPECT_EQ(house.engine.scene().buildIndex(), 0);
    // The time scale is static and would carry over into the menu, so leaving the pause has to set
    // it back to 1.
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_TRUE(house.engine.log().Contains("Scene 0 \"MainMenu\" loaded"));
}

TEST(MenuScenario, TheHouseLaysOutTheStoredLayoutARandomOneOrForAWrongNameNone) {
    // Which of the four layouts have their cellar key and front-door key lying out.
    auto shown = [](GameRun& run) {
        std::vector<int> sets;
        for (int set = 1; set <= 4; ++set) {
            const std::string suffix = set == 1 ? "" : std::to_string(set);
            const bool cellar = run.Any("CellarKeyPickup" + suffix)->activeSelf();
            EXPECT_EQ(run.Any("DoorKeyPickup" + suffix)->activeSelf(), cellar) << set;
            if (cellar) sets.push_back(set);
        }
        return sets;
    };
    struct Case {
        const char* stored;
        std::vector<int> sets;
    };
    // The last case differs from the first only in its small p. Names are matched exactly, so it
    // selects no layout and does not fall back to a random one.
    for (const Case& c : {Case{"Preset3", {3}}, Case{"Preset1", {1}}, Case{"preset3", {}}}) {
        SettingsFile file;
        {
            Stored earlier(file.path());
            StoredSettings::SetString("SelectedSpawnPreset", c.stored);
            ASSERT_TRUE(StoredSettings::Save());
        }
        GameRun run(file.path(), 1);
        run.Frames(1);
        EXPECT_EQ(shown(run), c.sets) << c.stored;
    }
    // Takes the same directory as the files in the loop, which is possible only because each of
    // those was removed at the end of its round.
    SettingsFile empty;
    GameRun run(empty.path(), 1);
    run.Frames(1);
    EXPECT_EQ(shown(run).size(), 1u) << "\"Random\" lays out one layout";
    EXPECT_TRUE(run.engine.log().Contains("Randomly selected preset: Preset"));
}

TEST(MenuScenario, TheTrainingChoiceOpensTheHouseAsTrainingUntilAPlainStart) {
    SettingsFile file;
    GameRun run(file.path());
    ASSERT_TRUE(run.Play("menu_training.txt", 4, [&] { return run.engine.scene().buildIndex() == 1; }));
    ASSERT_EQ(run.engine.scene().buildIndex(), 1);
    EXPECT_EQ(StoredSettings::GetInt("TrainingMode"), 1);
    EXPECT_NE(run.Any("TrainingMapMarks"), nullptr);

    run.engine.LoadSceneNow(0);
    run.Frames(2);
    // Raises the click directly, so no pointer script is needed. The stored choice is still 1
    // here, and unless a plain start wrote 0 the house would open as training again.
    run.Widget<platform::Button>("Start").onClick.Raise();
    // Steps one frame at a time for up to four seconds, since the house is not loaded at the
    // moment of the click.
    for (int i = 0; i < 4 / kDt && run.engine.scene().buildIndex() != 1; ++i) run.Frames(1);
    ASSERT_EQ(run.engine.scene().buildIndex(), 1);
    EXPECT_EQ(StoredSettings::GetInt("TrainingMode"), 0);
    EXPECT_EQ(run.Any("TrainingMapMarks"), nullptr);
}
