/*
 * Checks how the menu's choices travel through the settings store: the widgets' controllers write
 * them under fixed keys, and controllers in a second scene read the same keys back. ChoicesWorld
 * can build both sides; a test fills the store or works a widget, and calls LoadMenu and LoadHouse
 * to see what the readers make of it. Stored values have to be written before the load that should
 * show them. The tests also watch the store's dirty flag, which tells a saved write from one still
 * waiting.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menus/CroneShowManager.h"
#include "menus/CroneShowUIController.h"
#include "menus/GameSceneMusicController.h"
#include "menus/MainMenuController.h"
#include "menus/MainMenuMusicController.h"
#include "menus/MainMenuVisibilityController.h"
#include "menus/MusicToggleController.h"
#include "menus/ObjectsVisibilityData.h"
#include "menus/SeedInputManager.h"
#include "menus/TargetObjectsVisibility.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "support/SceneFixture.h"

using platform::StoredSettings;

namespace {

// The menu's choices on one object each, the way scene 0 wires them, plus the house's readers.
struct ChoicesWorld : test_support::SceneFixture {
    platform::Dropdown* presets = nullptr;
    platform::InputField* seed = nullptr;
    std::vector<platform::Toggle*> visibilityToggles;
    platform::Toggle* musicToggle = nullptr;
    platform::Toggle* originalToggle = nullptr;
    platform::Toggle* croneToggle = nullptr;
    platform::GameObject* musicObject = nullptr;
    platform::GameObject* originalMusic = nullptr;
    platform::GameObject* horrorMusic = nullptr;
    platform::GameObject* menuCrone = nullptr;
    menus::MainMenuController* menu = nullptr;
    menus::SeedInputManager* seedManager = nullptr;
    menus::MainMenuVisibilityController* visibility = nullptr;

    // Registers scene 1 with an empty builder, so that the seed manager's start button has a
    // GameScene to ask for.
    ChoicesWorld() { engine.scenes().Register(1, "GameScene", [](platform::Scene&) {}); }

    // All references are assigned inside the builder, ahead of the one frame run at the end. A
    // test that wants the menu to show a stored value must store it before calling this.
    void LoadMenu() {
        Load([this](platform::Scene& s) {
            presets = &s.CreateObject("Presets").AddComponent<platform::Dropdown>();
            menu = &s.CreateObject("MainMenu").AddComponent<menus::MainMenuController>();
            menu->spawnPointDropdown = presets;
            seed = &s.CreateObject("Seed").AddComponent<platform::InputField>();
            seedManager = &s.CreateObject("SeedManager").AddComponent<menus::SeedInputManager>();
            seedManager->seedInputField = seed;
            visibility = &s.CreateObject("Visibility").AddComponent<menus::MainMenuVisibilityController>();
            // Four toggles although the visibility record has three entries: the last one lets a
            // test show that it is left out.
            for (int i = 0; i < 4; ++i)
                visibilityToggles.push_back(&s.CreateObject("Object" + std::to_string(i)).AddComponent<platform::Toggle>());
            visibility->objectToggles = visibilityToggles;
            musicObject = &s.CreateObject("Music");
            musicToggle = &s.CreateObject("MusicToggle").AddComponent<platform::Toggle>();
            auto& music = s.CreateObject("MusicSwitch").AddComponent<menus::MusicToggleController>();
            music.musicToggle = musicToggle;
            music.musicObject = musicObject;
            originalMusic = &s.CreateObject("OriginalMusic");
            horrorMusic = &s.CreateObject("HorrorMusic");
            originalToggle = &s.CreateObject("OriginalToggle").AddComponent<platform::Toggle>();
            auto& pair = s.CreateObject("MusicChoice").AddComponent<menus::MainMenuMusicController>();
            pair.originalMusicObject = originalMusic;
            pair.horrorMusicObject = horrorMusic;
            pair.musicToggle = originalToggle;
            menuCrone = &s.CreateObject("MenuCrone");
            croneToggle = &s.CreateObject("CroneToggle").AddComponent<platform::Toggle>();
            auto& crone = s.CreateObject("CroneSwitch").AddComponent<menus::CroneShowUIController>();
            crone.croneToggle = croneToggle;
            crone.croneInMainMenu = menuCrone;
        });
        Frames(1);
    }

    // The house's readers of the same choices.
    std::vector<platform::GameObject*> targets;
    platform::GameObject* crone = nullptr;
    // Points originalMusic and horrorMusic at the house's objects, so after this call they no
    // longer name the menu's. Targets are appended to the list, so a second call on the same world
    // would leave the first call's pointers in front.
    void LoadHouse() {
        Load([this](platform::Scene& s) {
            auto& v = s.CreateObject("Targets").AddComponent<menus::TargetObjectsVisibility>();
            for (int i = 0; i < 3; ++i) targets.push_back(&s.CreateObject("Target" + std::to_string(i)));
            v.targetObjects = targets;
            originalMusic = &s.CreateObject("OriginalMusic");
            horrorMusic = &s.CreateObject("HorrorMusic");
            auto& m = s.CreateObject("GameMusic").AddComponent<menus::GameSceneMusicController>();
            m.originalMusicObject = originalMusic;
            m.horrorMusicObject = horrorMusic;
            crone = &s.CreateObject("Crone");
            s.CreateObject("GameManager").AddComponent<menus::CroneShowManager>().crone = crone;
        });
        Frames(1);
    }
};

std::vector<bool> Shown(const std::vector<platform::GameObject*>& objects) {
    std::vector<bool> out;
    for (auto* o : objects) out.push_back(o->activeSelf());
    return out;
}

}  // namespace

// The defaults differ by choice: music and crone start on, and the original music starts off, so
// the horror track is the active one. For visibility they differ by reader as well: without a
// record the menu's toggles are off while the house shows all three targets.
TEST(StoredChoices, AnEmptyStoreShowsTheFirstRunDefaultsAndStartingWritesNothing) {
    ChoicesWorld w;
    w.LoadMenu();
    EXPECT_EQ(w.presets->options, (std::vector<std::string>{"Random", "Preset1", "Preset2", "Preset3", "Preset4"}));
    EXPECT_EQ(w.presets->value(), 0);
    EXPECT_EQ(w.seed->text(), "");
    EXPECT_TRUE(w.musicToggle->isOn());
    EXPECT_TRUE(w.musicObject->activeSelf());
    EXPECT_FALSE(w.originalToggle->isOn());
    EXPECT_FALSE(w.originalMusic->activeSelf());
    EXPECT_TRUE(w.horrorMusic->activeSelf());
    EXPECT_TRUE(w.croneToggle->isOn());
    EXPECT_TRUE(w.menuCrone->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.visibilityToggles[i]->isOn()) << i;
    // Bringing the widgets to their starting state must not run the code that stores a choice. The
    // dirty flag alone would miss a value written and saved at once, which is why the keys are
    // looked up too.
    EXPECT_FALSE(w.engine.settings().dirty());
    for (const char* key : {"SelectedSpawnPreset", "ObjectsVisibility", "MusicEnabled", "Crone_Is_Show", "ShowOriginalMusic"})
        EXPECT_FALSE(StoredSettings::HasKey(key)) << key;

    w.LoadHouse();
    EXPECT_EQ(Shown(w.targets), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(w.crone->activeSelf());
    EXPECT_TRUE(w.horrorMusic->activeSelf());
    EXPECT_FALSE(w.originalMusic->activeSelf());
}

TEST(StoredChoices, OneVisibilityToggleWritesTheWholeRecordAndTheHouseFollowsIt) {
    ChoicesWorld w;
    w.LoadMenu();
    w.visibilityToggles[1]->SetIsOn(true);
    // Compared as exact text, so the member's name, the order of the entries and the absence of
    // spaces are all part of the stored form.
    EXPECT_EQ(StoredSettings::GetString("ObjectsVisibility"), R"({"visibleStates":[false,true,false]})");
    EXPECT_FALSE(w.engine.settings().dirty()) << "saved at once";
    // With 2 switched on and 1 off again the record must read false, false, true, so each write
    // has to take in the present state of all three toggles and not just the one that changed.
    w.visibilityToggles[2]->SetIsOn(true);
    w.visibilityToggles[1]->SetIsOn(false);
    EXPECT_EQ(StoredSettings::GetString("ObjectsVisibility"), R"({"visibleStates":[false,false,true]})");
    // A fourth toggle takes no part.
    w.visibilityToggles[3]->SetIsOn(false);
    EXPECT_EQ(StoredSettings::GetString("ObjectsVisibility"), R"({"visibleStates":[false,false,true]})");
    w.LoadHouse();
    // The two hidden targets show that the record was read, since the house's default would show
    // all three.
    EXPECT_EQ(Shown(w.targets), (std::vector<bool>{false, false, true}));
}

// Readers accept exactly three booleans and otherwise use their own default: toggles off in the
// menu, all targets shown in the house. A wrong number of entries is passed over silently, while a
// missing member, broken text or numbers in place of booleans are logged.
TEST(StoredChoices, AVisibilityRecordThatIsNotThreeBooleansGivesEachReaderItsDefault) {
    struct Case {
        const char* name;
        std::string text;
        bool warns;
    };
    const Case cases[] = {
        {"two entries", R"({"visibleStates":[true,false]})", false},
        {"four entries", R"({"visibleStates":[true,false,true,true]})", false},
        {"no member", R"({"states":[true,false,true]})", true},
        {"not JSON", R"({"visibleStates":[true,fal)", true},
        {"numbers", R"({"visibleStates":[1,0,1]})", true},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that the log lines counted below and the stored text
        // belong to this case alone.
        ChoicesWorld w;
        StoredSettings::SetString("ObjectsVisibility", c.text);
        w.LoadMenu();
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.visibilityToggles[i]->isOn()) << c.name;
        w.LoadHouse();
        EXPECT_EQ(Shown(w.targets), (std::vector<bool>{true, true, true})) << c.name;
        EXPECT_EQ(StoredSettings::GetString("ObjectsVisibility"), c.text) << c.name << ": reading rewrote it";
        if (c.warns) {
            int warnings = 0;
            // The comparison gives 0 or 1, so the sum counts the warning lines. The log covers
            // both loads, so the two expected are the menu's and the house's, and an unrelated
            // warning from either scene would break the count.
            for (const auto& line : w.engine.log().lines()) warnings += line.level == platform::Log::Level::Warning;
            EXPECT_EQ(warnings, 2) << c.name << ": one a reader";
        }
    }
}

// A stored switch is on only when it equals 1. The values 2 and -1 are non-zero and would pass as
// true in a plain conversion to bool, yet they must read as off, just as 0 does.
TEST(StoredChoices, OnlyAStoredOneReadsAsOn) {
    for (int stored : {2, -1, 0}) {
        ChoicesWorld w;
        StoredSettings::SetInt("Crone_Is_Show", stored);
        StoredSettings::SetInt("MusicEnabled", stored);
        // In the round for 0 this key gets 1 instead, so the loop also shows a stored 1 turning
        // the original music on. In the rounds for 2 and -1 it holds the same value as the other
        // keys and stays off.
        StoredSettings::SetInt("ShowOriginalMusic", stored == 0 ? 1 : stored);
        w.LoadMenu();
        EXPECT_FALSE(w.croneToggle->isOn()) << stored;
        EXPECT_FALSE(w.menuCrone->activeSelf()) << stored;
        EXPECT_FALSE(w.musicToggle->isOn()) << stored;
        EXPECT_FALSE(w.musicObject->activeSelf()) << stored;
        EXPECT_EQ(w.originalToggle->isOn(), stored == 0) << stored;
        w.LoadHouse();
        EXPECT_FALSE(w.crone->activeSelf()) << stored;
        EXPECT_EQ(w.originalMusic->activeSelf(), stored == 0) << stored;
    }
}

TEST(StoredChoices, TheMenusSwitchesStoreOneOrZeroAndSaveAtOnce) {
    ChoicesWorld w;
    w.LoadMenu();
    w.croneToggle->SetIsOn(false);
    // The fallback 7 is neither 0 nor 1, so a key that was never written cannot pass for one
    // holding the expected value.
    EXPECT_EQ(StoredSettings::GetInt("Crone_Is_Show", 7), 0);
    EXPECT_FALSE(w.menuCrone->activeSelf());
    w.musicToggle->SetIsOn(false);
    EXPECT_EQ(StoredSettings::GetInt("MusicEnabled", 7), 0);
    EXPECT_FALSE(w.musicObject->activeSelf());
    // The message says that the music is now off and that the state has been saved.
    EXPECT_TRUE(w.Logged("音乐状态已关闭，状态已保存"));
    w.originalToggle->SetIsOn(true);
    EXPECT_EQ(StoredSettings::GetInt("ShowOriginalMusic", 7), 1);
    // The two tracks exclude each other: switching the original on must switch the horror one off
    // in the same call, as no frame is run in between.
    EXPECT_TRUE(w.originalMusic->activeSelf());
    EXPECT_FALSE(w.horrorMusic->activeSelf());
    EXPECT_FALSE(w.engine.settings().dirty());
}

TEST(StoredChoices, APresetChoiceIsWrittenWithoutASaveAndTheSeedStartSavesIt) {
    ChoicesWorld w;
    w.LoadMenu();
    // Index 3 is "Preset3" because "Random" takes index 0. The store gets the option's text and
    // not its index.
    w.presets->SetValue(3);
    EXPECT_EQ(StoredSettings::GetString("SelectedSpawnPreset"), "Preset3");
    EXPECT_TRUE(w.Logged("Selected spawn preset: Preset3"));
    EXPECT_TRUE(w.engine.settings().dirty()) << "the one write that waits for the next save";
    w.seed->SetText("crone 42");
    // Saving the seed clears the flag for the whole store, so the preset that was still waiting is
    // written out with it.
    w.seedManager->OnStartGameButton();
    EXPECT_FALSE(w.engine.settings().dirty());
    EXPECT_EQ(StoredSettings::GetString("SavedRandomSeed"), "crone 42");
    // The button only asks for the scene change. No frame is run after it, so the request is still
    // pending and its index can be compared.
    EXPECT_EQ(w.engine.scenes().pending(), w.engine.scenes().IndexOf("GameScene"));
}

TEST(StoredChoices, TheMenuShowsTheStoredPresetAndSeedAgain) {
    struct Case {
        const char* stored;
        int shown;
    };
    // The stored text must match an option exactly. "Preset2" is found at index 2, while "preset2"
    // differs in case, matches nothing and falls back to index 0, which is also where "Random"
    // stands.
    for (Case c : {Case{"Preset2", 2}, Case{"Random", 0}, Case{"preset2", 0}}) {
        ChoicesWorld w;
        StoredSettings::SetString("SelectedSpawnPreset", c.stored);
        StoredSettings::SetString("SavedRandomSeed", "abc");
        w.LoadMenu();
        EXPECT_EQ(w.presets->value(), c.shown) << c.stored;
        // Matters most for "preset2": if showing index 0 ran the code that stores a choice, the
        // text would be replaced by "Random".
        EXPECT_EQ(StoredSettings::GetString("SelectedSpawnPreset"), c.stored) << "showing it wrote nothing";
        EXPECT_EQ(w.seed->text(), "abc");
    }
}

// Each component here lacks at least one reference. Starting them and running a frame must end in
// a log message for each and not in a null access.
TEST(StoredChoices, MissingSwitchesAndFiguresAreReportedAndSkipped) {
    test_support::SceneFixture f;
    f.Load([](platform::Scene& s) {
        s.CreateObject("MusicSwitch").AddComponent<menus::MusicToggleController>();
        s.CreateObject("CroneSwitch").AddComponent<menus::CroneShowUIController>();
        s.CreateObject("GameManager").AddComponent<menus::CroneShowManager>();
        // Has its toggle but no figure, so it gets as far as the message about the missing crone,
        // unlike the first switch, which has neither.
        s.CreateObject("CroneSwitch2").AddComponent<menus::CroneShowUIController>().croneToggle =
            &s.CreateObject("Toggle").AddComponent<platform::Toggle>();
    });
    f.Frames(1);
    EXPECT_TRUE(f.Logged("MusicToggleController: 请同时指定音乐开关和音乐物体"));
    // The object's name stands in the brackets, which tells this switch from CroneSwitch2.
    EXPECT_TRUE(f.Logged("CroneShowUIController（CroneSwitch）"));
    EXPECT_TRUE(f.Logged("CroneShowManager: 请把Crone物体拖入"));
    EXPECT_TRUE(f.Logged("请为CroneShowUIController拖入主菜单场景的Crone物体！"));
}
