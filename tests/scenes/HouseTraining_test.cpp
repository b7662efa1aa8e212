/*
 * Plays the house with the stored training choice switched on and follows what differs from a
 * normal game: a capture ends in a white flash instead of a lost day, and short lessons appear at
 * their moments. The Training fixture stores the choice, builds the house from that settings file
 * and looks up the hunter, the day manager and the tutorial. Short-lived events are gathered by
 * callbacks run during scripted play, because they would be over by the time the script ends. Each
 * test first checks that the fixture is complete and then waits for the player to have control.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HouseRun.h"
#include "StoredChoice.h"
#include "days/DayManager.h"
#include "hunter/Crone_AI.h"
#include "items/ItemPickupSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CaptureRecorder.h"
#include "scenes/TrainingTutorial.h"

namespace {

using house_scenario::kDt;

// Member order matters: the house is built from the path of the choice, and the three pointers are
// looked up in the house's scene. Members are destroyed in reverse, so the settings choice
// outlives the engine that uses it.
struct Training {
    house_scenario::StoredChoice choice{"TrainingMode", 1};
    house_scenario::HouseRun house{3, choice.path()};
    hunter::Crone_AI* crone = house.engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    days::DayManager* days = house.engine.scene().FindObjectOfType<days::DayManager>(true);
    scenes::TrainingTutorial* tutorial = house.engine.scene().FindObjectOfType<scenes::TrainingTutorial>(true);
    // Has to be asserted before the pointers are used, since each lookup may come back null.
    bool complete() const { return house.movement && crone && days && tutorial; }
    // Looks the text object up afresh on each call, because it is absent from the scene when no
    // lesson is up.
    std::string Lesson() {
        platform::GameObject* line = house.engine.scene().Find("TrainingLessonText");
        return line ? line->GetComponent<platform::Text>()->text : "";
    }
    // With tab this runs two frames, one with the key down and one with it up, so that the next
    // call can press it anew. Code that counts frames has to allow for the second.
    void Frame(bool tab = false) {
        house.engine.RunFrame(kDt, [tab](platform::Input& in) {
            if (tab) in.SetKey(platform::Key::Tab, true);
        });
        if (tab) house.engine.RunFrame(kDt, [](platform::Input& in) { in.SetKey(platform::Key::Tab, false); });
    }
};

TEST(HouseTraining, ACaptureOnlyFlashesSheGoesBackToHerRoundAndTheDayGoesOn) {
    Training t;
    ASSERT_TRUE(t.complete());
    ASSERT_TRUE(t.house.WaitForControl());
    platform::GameObject* flash = nullptr;
    // The flash is inactive until a capture, so it is sought among all objects of the scene.
    for (platform::GameObject* o : t.house.engine.scene().AllObjects())
        if (o->name() == "TrainingFlash") flash = o;
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->activeSelf());

    // Each flag latches: once true in a frame it stays true, so a flash of a few frames is still
    // known after twelve seconds. Control is watched only from the capture on, and capturedAtFrame
    // keeps the first such frame, or -1 if there was none.
    bool flashed = false, struck = false, lostControl = false;
    int capturedAtFrame = -1, frame = 0;
    ASSERT_TRUE(t.house.Play("capture_normal_attack.txt", 12, [&](double) {
        ++frame;
        flashed = flashed || flash->activeInHierarchy();
        struck = struck || t.crone->currentState == hunter::AIState::Attacking;
        if (capturedAtFrame < 0 && t.crone->captureCount > 0) capturedAtFrame = frame;
        if (capturedAtFrame >= 0) lostControl = lostControl || !t.house.HasControl();
        // Returning true keeps the script going to its end, which leaves time for the flash to
        // vanish and for her to return to her round.
        return true;
    }));
    ASSERT_GT(capturedAtFrame, 0) << "she never caught the player";
    EXPECT_TRUE(flashed);
    EXPECT_FALSE(flash->activeSelf()) << "the flash is gone again";
    EXPECT_FALSE(struck) << "she never strikes in training";
    EXPECT_FALSE(lostControl);
    EXPECT_EQ(t.days->currentDay, 1) << "no day is lost";
    EXPECT_FALSE(t.house.engine.log().Contains("【玩家死亡】")) << "nobody died";
    // The log is searched for the game's own Chinese wording, here "training mode, spares the
    // player, returns to patrol" and above "player death". If the game's wording changes, this
    // line fails, but the one above would pass without testing anything.
    EXPECT_TRUE(t.house.engine.log().Contains("Crone_AI: 训练模式，放过玩家，返回巡逻状态"));
    EXPECT_TRUE(t.crone->isActiveAndEnabled());
    EXPECT_NE(t.crone->currentState, hunter::AIState::Attacking);
    // The spared capture can be replayed like any other.
    auto* recorder = t.house.engine.scene().FindObjectOfType<scenes::CaptureRecorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder->hasCapture());
    EXPECT_NE(recorder->lastCapture().cause.find("She saw you at"), std::string::npos);
}

// The white of a spared capture strikes at full, or with "reduce flashing" swells from nothing and dies away.
TEST(HouseTraining, WithReduceFlashingTheCapturesWhiteFadesInAndOutInsteadOfStriking) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        Training t;
        ASSERT_TRUE(t.complete());
        // Set after the house exists, because StoredSettings is static and works on the settings
        // of the running engine.
        if (reduce) platform::StoredSettings::SetInt("ReduceFlashing", 1);
        ASSERT_TRUE(t.house.WaitForControl());
        platform::Image* flash = nullptr;
        for (platform::GameObject* o : t.house.engine.scene().AllObjects())
            if (o->name() == "TrainingFlash") flash = o->GetComponent<platform::Image>();
        ASSERT_NE(flash, nullptr);
        std::vector<float> shown;  // the white's opacity in each frame of its first showing
        ASSERT_TRUE(t.house.Play("capture_normal_attack.txt", 12, [&](double) {
            const bool up = flash->gameObject().activeInHierarchy();
            if (up) shown.push_back(flash->color.a);
            // Goes on while the white is up or has not come yet, and stops at the first frame
            // after it. Only one showing is therefore recorded, even if she catches the player
            // again.
            return up || shown.empty();
        }));
        // Also guards the calls to front and the peak search below, which need a non-empty list.
        ASSERT_GT(shown.size(), 5u) << "she never caught the player";
        if (!reduce) {
            EXPECT_FLOAT_EQ(shown.front(), 1) << "at full from its first frame";
            continue;
        }
        EXPECT_LT(shown.front(), 0.2f);
        const auto peak = std::max_element(shown.begin(), shown.end());
        EXPECT_GT(*peak, 0.8f);
        // The peak is the first highest value, and the +1 includes it in the rising part. Equal
        // neighbours are allowed: 0.1, 0.5, 0.9, 0.9, 0.4 splits into 0.1, 0.5, 0.9 and 0.9, 0.9,
        // 0.4, and both halves pass.
        EXPECT_TRUE(std::is_sorted(shown.begin(), peak + 1)) << "it only swells up to its height";
        EXPECT_TRUE(std::is_sorted(peak, shown.end(), std::greater<float>())) << "and only dies away after";
    }
}

TEST(HouseTraining, SheWalksTheHouseEvenWhenTheMenuSentHerAway) {
    house_scenario::StoredChoice away("Crone_Is_Show", 0);
    house_scenario::HouseRun plain(3, away.path());
    EXPECT_EQ(plain.engine.scene().Find("Crone"), nullptr);
    EXPECT_EQ(plain.engine.scene().Find("TrainingMapMarks"), nullptr) << "nothing of training outside it";

    house_scenario::StoredChoice training("TrainingMode", 1);
    {
        // Adds a second key to the file that already holds the training choice, so that both apply
        // at once. The inner scope ends this engine before the house opens the same file.
        platform::Engine menu({.headless = true, .settingsPath = training.path()});
        platform::StoredSettings::SetInt("Crone_Is_Show", 0);
        ASSERT_TRUE(platform::StoredSettings::Save());
    }
    house_scenario::HouseRun both(3, training.path());
    both.engine.RunFrame(kDt);
    ASSERT_NE(both.engine.scene().Find("Crone"), nullptr);
    EXPECT_TRUE(both.engine.scene().FindObjectOfType<hunter::Crone_AI>(true)->sparesPlayer);
}

TEST(HouseTraining, EachLessonShowsOnceWhenItsMomentFirstComesAndTabPutsItAway) {
    Training t;
    ASSERT_TRUE(t.complete());
    ASSERT_TRUE(t.house.WaitForControl());
    for (int i = 0; i < 1.5f / kDt; ++i) t.Frame();
    EXPECT_NE(t.Lesson().find("WASD"), std::string::npos) << "the first, once the player is settled: " << t.Lesson();
    // Woken by a bed, the player has its hide lesson next; Tab puts each away.
    t.Frame(true);
    t.Frame();
    EXPECT_NE(t.Lesson().find("R hides"), std::string::npos) << t.Lesson();
    t.Frame(true);
    t.Frame();
    EXPECT_LT(t.tutorial->showing(), 0);
    EXPECT_EQ(t.house.engine.scene().Find("TrainingLessonText"), nullptr);

    auto* items = t.house.body->GetComponent<items::ItemPickupSystem>();
    ASSERT_NE(items, nullptr);
    // Sets the holding flag directly, so no real item has to be found and picked up.
    items->isHoldingItem = true;
    t.Frame();
    EXPECT_NE(t.Lesson().find("Space drops"), std::string::npos) << t.Lesson();
    for (int i = 0; i < 9 / kDt; ++i) t.Frame();
    EXPECT_EQ(t.Lesson().find("Space drops"), std::string::npos) << "it goes by itself";
    // One frame with empty hands makes the next one a fresh pick-up, the same moment that brought
    // the lesson the first time.
    items->isHoldingItem = false;
    t.Frame();
    items->isHoldingItem = true;
    for (int i = 0; i < 3; ++i) t.Frame();
    EXPECT_EQ(t.Lesson().find("Space drops"), std::string::npos) << "taught once";
}

}  // namespace
