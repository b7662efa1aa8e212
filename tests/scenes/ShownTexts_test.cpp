/*
 * Plays through the menu, the house and the yard while collecting the texts on screen, then checks
 * that none was Chinese when English was chosen and that each fits its rectangle at two screen
 * sizes. PlayerEyes does the collecting: Look is called after frames, notes each new pair of
 * widget and text, and measures it once. The tests drive the game with scenario scripts or direct
 * calls to bring up as many texts as they can, and use Saw to prove that key ones really appeared.
 * The language is stored once the engine exists and before the first look.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>

#include "ExtraRun.h"
#include "HouseRun.h"
#include "TextOverflow.h"
#include "days/DayManager.h"
#include "extra/MadEnemyAI.h"
#include "hunter/Crone_AI.h"
#include "items/ItemPickupSystem.h"
#include "menus/EnglishText.h"
#include "menus/GameLanguage.h"
#include "menus/SettingsManager.h"
#include "menus/SettingsPages.h"
#include "menus/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/CaptureReplay.h"
#include "scenes/HouseTraps.h"

namespace {

using house_scenario::kDt;

// What a player saw in a run: each text shown in Chinese while English was chosen, and each shown text that
// spills out of its rectangle on either screen, by the object that showed it.
struct PlayerEyes {
    // May be empty; then texts are still collected but not measured, and the overflow list stays
    // empty.
    std::shared_ptr<const platform::Font> font = text_fit::FirstFont();
    // Both maps are keyed by the text and keep the first object that showed it, so a text repeated
    // elsewhere is reported once.
    std::map<std::string, std::string> chinese;
    std::map<std::string, std::string> overflowing;
    // Keyed by widget and text together, because the same words may fit one rectangle and spill
    // out of another. The pointer serves as identity and is not followed later, since its scene
    // may be unloaded by then.
    std::set<std::pair<const platform::Text*, std::string>> shown;

    void Look(platform::Engine& engine) {
        // Asked on each call, so only texts seen while English is in force are held against it.
        const bool english = menus::GameLanguage::Current() == menus::Language::English;
        for (platform::GameObject* o : engine.scene().AllObjects()) {
            if (!o->activeInHierarchy()) continue;
            const auto* text = o->GetComponent<platform::Text>();
            if (!text || !text->enabled() || text->text.empty()) continue;
            if (english && menus::EnglishText::HasChinese(text->text)) chinese.emplace(text->text, o->name());
            // The insert succeeds just the first time, so a text that stays up for a hundred
            // frames is measured once. It comes before the font test so that Saw works without a
            // font too.
            if (shown.emplace(text, text->text).second && font) Measure(*text);
        }
    }
    void Measure(const platform::Text& text) {
        // The screen size is global and the run goes on after this, so it is remembered here and
        // put back at the end.
        const int width = platform::Screen::width(), height = platform::Screen::height();
        // The two differ in shape, not just in size: about 1.78 to 1 against 2.17 to 1. A text
        // that spills at both is listed with the first, since emplace keeps the entry already
        // there.
        for (auto size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
            platform::Screen::SetSize(size.first, size.second);
            const std::string spill = text_fit::Overflow(*font, text, text.text);
            if (!spill.empty())
                overflowing.emplace(text.text, text.gameObject().name() + " " + spill + " at " +
                                                   std::to_string(size.first) + " x " + std::to_string(size.second));
        }
        platform::Screen::SetSize(width, height);
    }
    // Returns a result instead of failing on the spot, so one failure lists the whole collection
    // with its objects and the test can add its own note.
    static ::testing::AssertionResult None(const std::map<std::string, std::string>& seen, const char* what) {
        if (seen.empty()) return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << seen.size() << " texts " << what << ":";
        for (const auto& [text, where] : seen) failure << "\n  " << where << ": \"" << text << "\"";
        return failure;
    }
    // Searches the whole run so far, not what is on screen now, so it can be asked at the end
    // about a prompt long gone.
    bool Saw(const std::string& part) const {
        for (const auto& [widget, text] : shown)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    ::testing::AssertionResult SawNoChinese() const { return None(chinese, "showed Chinese"); }
    ::testing::AssertionResult SawEveryTextFit() const { return None(overflowing, "overflowed"); }
};

void ChooseEnglish() { platform::StoredSettings::SetString(menus::GameLanguage::kKey, "en"); }

// From the menu through a day of the house, a capture, its replay and the game over back to the menu.
void PlayTheHouse(const char* language) {
    // Log lines are kept for the last check. The language goes into the store before the menu is
    // loaded, so the first texts are already in it.
    platform::Engine engine({.headless = true, .seed = 3, .keepLogLines = true});
    platform::StoredSettings::SetString(menus::GameLanguage::kKey, language);
    platform::StoredSettings::SetString("SelectedSpawnPreset", "Preset1");
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(0);
    PlayerEyes eyes;
    auto play = [&](const std::string& file, float seconds, const std::function<bool()>& done) {
        std::string error;
        auto script = platform::InputScript::Load(std::string(CRONEHOUSE_SCENARIOS) + "/" + file, error);
        ASSERT_TRUE(script) << error;
        // The script's time is counted from here, so each scenario file can start at 0 however far
        // the run has come.
        const double start = engine.time().gameTime();
        // The condition is tested before each frame, so an already met goal runs none; the seconds
        // are an upper limit.
        for (int i = 0; i < seconds / kDt && !done(); ++i) {
            engine.RunFrame(kDt, [&](platform::Input&) { script->Apply(engine.time().gameTime() - start, engine); });
            eyes.Look(engine);
        }
    };
    auto run = [&](float seconds, const std::function<bool()>& done) {
        for (int i = 0; i < seconds / kDt && !done(); ++i) {
            engine.RunFrame(kDt);
            eyes.Look(engine);
        }
    };
    auto never = [] { return false; };

    run(1, never);
    play("menu_start.txt", 3, [&] { return engine.scene().buildIndex() == 1; });
    ASSERT_EQ(engine.scene().buildIndex(), 1);
    // Looked up only now because these belong to the house, which has just been loaded. They are
    // not used again once the game over leads back to the menu.
    auto* crone = engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    auto* days = engine.scene().FindObjectOfType<days::DayManager>(true);
    auto* replay = engine.scene().FindObjectOfType<scenes::CaptureReplay>(true);
    auto* settings = engine.scene().FindObjectOfType<menus::SettingsManager>(true);
    ASSERT_TRUE(crone && days && replay && settings);
    run(12, never);  // the day's card and the wake-up

    // A locked door and its hint, an item picked up and dropped, her hearing a board and the capture.
    play("door_locked.txt", 4, never);
    play("player_drop.txt", 6, never);
    // The replay scenario starts from her waiting, so the run goes on until she is active and does
    // so, for 30 seconds at most.
    run(30, [&] { return crone->isActiveAndEnabled() && crone->isWaiting; });
    play("replay_heard_in_the_kitchen.txt", 60, [&] { return crone->captureCount > 0; });
    ASSERT_GT(crone->captureCount, 0) << "she never caught the player";
    run(12, never);

    settings->OpenSettings();
    run(0.5f, never);
    // The replay is opened with the settings already up, and below the two are closed in reverse
    // order.
    ASSERT_TRUE(replay->Open());
    run(16, never);
    replay->Close();
    settings->CloseSettings();

    // Moving past the last day makes the next day's trigger end the game, without playing the days
    // in between.
    days->currentDay = days->maxDays + 1;
    days->TriggerNextDay();
    run(30, [&] { return engine.scene().buildIndex() == 0; });
    EXPECT_EQ(engine.scene().buildIndex(), 0) << "the game over ends in the menu";

    const bool english = std::string(language) == "en";
    // Asked in both languages, which shows that the run really reached these screens; without it
    // the checks below could pass on texts that never came up.
    EXPECT_TRUE(eyes.Saw(english ? "Game over" : "游戏结束"));
    EXPECT_TRUE(eyes.Saw(english ? "She saw you at" : "她在")) << "the capture's caption";
    if (english) {
        EXPECT_TRUE(eyes.SawNoChinese());
    }
    EXPECT_TRUE(eyes.SawEveryTextFit());
    // Expected in the English run as well: the choice of language changes what is shown, not what
    // is logged.
    EXPECT_TRUE(engine.log().Contains("已开始播放idle动画")) << "the log keeps its own words";
}

}  // namespace

TEST(ShownTexts, TheMenuTheHouseACaptureItsReplayAndTheGameOverShowOnlyEnglishWhenChosenAndFitInBothLanguages) {
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        PlayTheHouse(language);
    }
}

// The house's other hints and prompts: a trap's hold-to-break-free, the cabinets and safe without their keys,
// a bed to hide under and the front door with a lock still on, with Crone kept out of the way.
TEST(ShownTexts, TheTrapTheCabinetsTheBedAndTheFrontDoorShowOnlyEnglishAndFit) {
    house_scenario::HouseRun house(3);
    ChooseEnglish();
    ASSERT_TRUE(house.WaitForControl(2));
    if (auto* crone = house.engine.scene().FindObjectOfType<hunter::Crone_AI>(true)) crone->SetEnabled(false);
    PlayerEyes eyes;
    // Ignores the time so that it can be handed to Play as it is, and still be called from the
    // trap's own callback.
    auto look = [&](double) {
        eyes.Look(house.engine);
        return true;
    };
    bool trapLaid = false;
    ASSERT_TRUE(house.Play("capture_trap.txt", 6, [&](double t) {
        // The time test stays true from the first second on, so the flag is what keeps a new trap
        // from being laid in each later frame. The trap goes a quarter of a unit from the player,
        // within reach of the next steps.
        if (!trapLaid && t >= 1.0) {
            house.engine.scene().Instantiate(scenes::BearTrapTemplate(),
                                             house.body->transform().position() + platform::Vector3{0, 0, 0.25f}, {});
            trapLaid = true;
        }
        return look(t);
    }));
    for (const char* file : {"cabinets_without_keys.txt", "hide_under_bed.txt", "escape_one_lock_left.txt"})
        ASSERT_TRUE(house.Play(file, 17, look)) << file;
    EXPECT_TRUE(eyes.Saw("break free")) << "the trap's prompt";
    EXPECT_TRUE(eyes.Saw("The safe is locked"));
    EXPECT_TRUE(eyes.Saw("[R]")) << "the bed's hide prompt";
    EXPECT_TRUE(eyes.Saw("The door still has locks on it"));
    EXPECT_TRUE(eyes.SawNoChinese());
    EXPECT_TRUE(eyes.SawEveryTextFit());
}

// Every page of the settings panel, in the menu and paused in the house, turned to as a player turns to it.
TEST(ShownTexts, EveryPageOfTheSettingsPanelInTheMenuAndTheHouseShowsOnlyEnglishAndFits) {
    for (const int scene : {0, 1}) {
        SCOPED_TRACE(scene);
        house_scenario::HouseRun house(3);
        ChooseEnglish();
        // The scene is loaded again after the language is stored, so its texts are built with the
        // choice already made. Scene 0 is the menu, 1 the house.
        house.engine.LoadSceneNow(scene);
        platform::Engine& engine = house.engine;
        for (int i = 0; i < 3; ++i) engine.RunFrame(kDt);
        if (scene == 0) {
            engine.scene().FindObjectOfType<menus::UIManager>(true)->ShowSettingsPanel();
        } else {
            engine.scene().FindObjectOfType<menus::SettingsManager>(true)->OpenSettings();
        }
        auto* pages = engine.scene().FindObjectOfType<menus::SettingsPages>(true);
        ASSERT_NE(pages, nullptr);
        PlayerEyes eyes;
        engine.RunFrame(kDt);
        for (std::size_t i = 0; i < pages->pages.size(); ++i) {
            pages->ShowPage(static_cast<int>(i));
            // The page gets one frame to show itself before it is looked at.
            engine.RunFrame(kDt);
            eyes.Look(engine);
        }
        // Guards the loop above: with no pages it would look at nothing and find nothing wrong.
        EXPECT_GE(pages->pages.size(), 7u);
        EXPECT_TRUE(eyes.Saw("Adjust until the left mark is barely visible"));
        EXPECT_TRUE(eyes.Saw("Restore defaults"));
        EXPECT_TRUE(eyes.SawNoChinese());
        EXPECT_TRUE(eyes.SawEveryTextFit());
    }
}

TEST(ShownTexts, TrainingsLessonsShowInEnglishAndFit) {
    house_scenario::HouseRun house(3);
    ChooseEnglish();
    platform::StoredSettings::SetInt("TrainingMode", 1);
    // Loading again lets the scene start with TrainingMode already stored. The body and movement
    // that HouseRun holds belong to the scene before, so they are looked up anew before
    // WaitForControl needs them.
    house.engine.LoadSceneNow(1);
    house.body = house.engine.scene().FindWithTag("Player");
    house.movement = house.body ? house.body->GetComponent<player::PlayerMovement>() : nullptr;
    ASSERT_TRUE(house.WaitForControl());
    PlayerEyes eyes;
    auto frames = [&](float seconds, bool tabFirst = false) {
        for (int i = 0; i < seconds / kDt; ++i) {
            // Tab is down in the first frame alone; the key is set in each frame, so the second
            // one releases it.
            const bool tab = tabFirst && i == 0;
            house.engine.RunFrame(kDt, [tab](platform::Input& in) { in.SetKey(platform::Key::Tab, tab); });
            eyes.Look(house.engine);
        }
    };
    frames(2);
    frames(1, true);
    frames(1, true);
    // Setting the flag brings up the lesson about a held thing without playing a pickup.
    if (auto* items = house.body->GetComponent<items::ItemPickupSystem>()) items->isHoldingItem = true;
    frames(2);
    ASSERT_TRUE(house.Play("capture_normal_attack.txt", 12, [&](double) {
        eyes.Look(house.engine);
        return true;
    }));
    EXPECT_TRUE(eyes.Saw("WASD walks")) << "the first lesson";
    EXPECT_TRUE(eyes.Saw("Space drops")) << "the lesson of a held thing";
    EXPECT_TRUE(eyes.SawNoChinese());
    EXPECT_TRUE(eyes.SawEveryTextFit());
}

TEST(ShownTexts, TheYardItsWayOutItsEndingAndItsMadmanShowOnlyEnglishAndFit) {
    for (const bool madmanPlays : {false, true}) {
        extra_scenario::ExtraRun run(1);
        ChooseEnglish();
        PlayerEyes eyes;
        bool lockedTry = false;
        ASSERT_TRUE(run.Play(madmanPlays ? "extra_stand_still.txt" : "extra_escape.txt", 70, [&](double t) {
            // Looked up in each frame because the scene changes when the run ends in the menu,
            // where he may not be found.
            auto* madman = run.engine.scene().FindObjectOfType<extra::MadEnemyAI>(true);
            if (!madmanPlays && madman && madman->enabled()) madman->SetEnabled(false);
            // Holds what Use answered, so the locked door is tried again in each frame after 20
            // seconds until a try succeeds, and then left alone.
            if (!madmanPlays && !lockedTry && t > 20) lockedTry = run.Use("ExitDoorLeaf");
            eyes.Look(run.engine);
            // Turns false once the menu has loaded, so the 70 seconds are a limit and not the
            // usual length.
            return !run.menuLoadedAt;
        }));
        EXPECT_TRUE(run.menuLoadedAt) << "the run ends in the menu";
        EXPECT_TRUE(eyes.Saw(madmanPlays ? "The madman got you" : "You escaped"));
        EXPECT_TRUE(eyes.SawNoChinese()) << (madmanPlays ? "struck down" : "the way out");
        EXPECT_TRUE(eyes.SawEveryTextFit()) << (madmanPlays ? "struck down" : "the way out");
    }
}
