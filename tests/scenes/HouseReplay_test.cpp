/*
 * Lets Crone catch the player and checks what the recorder kept and how the replay shows it. The
 * tests share an order: confirm that House found its objects, wait for control, run PlayToCapture,
 * then read the last capture or open the replay, directly or through a button, and close it again.
 * Opening from the pause panel or the game-over screen must hide what lies over the replay and
 * hold back the game, and closing must restore both. Waits are counted in frames with an upper
 * limit, so a step that never comes ends in a failed check instead of a hang.
 */
#include <gtest/gtest.h>

#include <string>

#include "HouseRun.h"
#include "days/DayManager.h"
#include "hunter/Crone_AI.h"
#include "menus/SettingsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CaptureRecorder.h"
#include "scenes/CaptureReplay.h"

namespace {

using house_scenario::kDt;
using platform::Vector3;

// A HouseRun with seed 3 and the objects these tests need. The base constructor loads the scene
// before the members are looked up. A lookup may leave a null pointer, so tests assert complete()
// before using them.
struct House : house_scenario::HouseRun {
    hunter::Crone_AI* crone;
    days::DayManager* days;
    scenes::CaptureRecorder* recorder;
    scenes::CaptureReplay* replay;
    House()
        : HouseRun(3),
          crone(engine.scene().FindObjectOfType<hunter::Crone_AI>(true)),
          days(engine.scene().FindObjectOfType<days::DayManager>(true)),
          recorder(engine.scene().FindObjectOfType<scenes::CaptureRecorder>(true)),
          replay(engine.scene().FindObjectOfType<scenes::CaptureReplay>(true)) {}
    bool complete() const { return crone && days && recorder && replay; }

    // Plays `file` until Crone has struck; what the caption over the blood screen said.
    std::string PlayToCapture(const std::string& file, float seconds) {
        // She wakes a moment after the player and hears nothing before; and a noise while she waits at a door
        // is lost, so the script starts while she stands at a point of her round.
        for (int i = 0; i < 40 / kDt && !(crone->isActiveAndEnabled() && crone->isWaiting); ++i) engine.RunFrame(kDt);
        // Stays empty if no caption appears within `seconds`, which is why callers assert that the
        // result is not empty. The first frame with a caption ends the script, so the caller goes
        // on from just after the capture.
        std::string told;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. It fails only if the script does not load.
        EXPECT_TRUE(Play(file, seconds, [&](double) {
            if (platform::GameObject* line = engine.scene().Find("CaptureCaptionText"))
                told = line->GetComponent<platform::Text>()->text;
            return told.empty();
        }));
        return told;
    }
    // Several buttons may share the name "ReplayButton", so the parent's name tells them apart.
    // Returns null if there is no match; if there were several, the last would win.
    platform::Button* Button(const std::string& holder) {
        platform::GameObject* o = nullptr;
        for (platform::GameObject* each : engine.scene().AllObjects())
            if (each->name() == "ReplayButton" && each->transform().parent() &&
                each->transform().parent()->gameObject().name() == holder)
                o = each;
        return o ? o->GetComponent<platform::Button>() : nullptr;
    }
};

TEST(HouseReplay, ACaptureKeepsTheLastFifteenSecondsAndNamesWhatShePerceived) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    EXPECT_FALSE(h.recorder->hasCapture());
    const std::string told = h.PlayToCapture("replay_heard_in_the_kitchen.txt", 60);
    ASSERT_FALSE(told.empty()) << "she never caught the player";
    ASSERT_TRUE(h.recorder->hasCapture());
    const scenes::CaptureRecorder::Capture& c = h.recorder->lastCapture();
    EXPECT_EQ(c.cause, told) << "the replay tells it as the caption does";
    // The cause holds the same sentence in Chinese and in English, and both must name the kitchen.
    EXPECT_NE(c.cause.find("她听见了厨房的地板响"), std::string::npos) << c.cause;
    EXPECT_NE(c.cause.find("She heard a board creak in the kitchen"), std::string::npos) << c.cause;

    const scenes::CaptureRecording& r = c.recording;
    // The extra 0.05 s allows for one frame, about 0.033 s, over the limit.
    EXPECT_LE(r.endTime() - r.startTime(), 15.05f);
    EXPECT_GE(r.endTime() - r.startTime(), 14.5f) << "the wake-up and the walk give more than 15 s to keep";
    EXPECT_NEAR(r.endTime(), c.time, 1e-4f);
    EXPECT_EQ(r.sample(r.sampleCount() - 1).state, hunter::AIState::Attacking) << "the frame she struck in";
    EXPECT_GT(r.doorCount(), 5);
    EXPECT_GT(r.propCount(), 3);
    // The noise that led her is in the recording, and its moment is the one marked.
    bool creakKept = false;
    // The times are compared exactly, so causeTime has to be the stamp of the recorded noise
    // itself and not a value near it.
    for (int i = 0; i < r.noiseCount(); ++i)
        creakKept = creakKept || (r.noise(i).kind == hunter::CaptureClue::Noise::Board && r.noise(i).time == c.causeTime);
    EXPECT_TRUE(creakKept);
    EXPECT_LT(c.causeTime, r.FirstSightTime()) << "heard before seen";
    EXPECT_GE(c.causeTime, r.startTime());

    // Played again, the creak spreads a mark where the board is, just after its moment.
    ASSERT_TRUE(h.replay->Open());
    bool marked = false;
    // 20 s is more than the 15 s a recording holds. Normally the loop ends half a second after the
    // creak, in playback time.
    for (int i = 0; i < 20 / kDt && h.replay->playTime() < c.causeTime + 0.5f; ++i) {
        h.engine.RunFrame(kDt);
        // Marks shown before the creak's moment must not count, or an earlier noise near the same
        // board could pass the test.
        if (h.replay->playTime() < c.causeTime) continue;
        for (platform::GameObject* mark : h.replay->noiseMarks)
            marked = marked || (mark->activeSelf() && Vector3::Distance(mark->transform().position(), {1.8f, 0.1f, 7.5f}) < 0.7f);
    }
    EXPECT_TRUE(marked);
    h.replay->Close();
}

TEST(HouseReplay, ThePausePanelReplaysTheCaptureFromAboveAndThroughHerEyesThenGivesThePanelBack) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    auto* settings = h.engine.scene().FindObjectOfType<menus::SettingsManager>(true);
    platform::Button* button = h.Button("Pause Page");
    ASSERT_TRUE(settings && button);
    // Gives the button a frame to settle its state before it is read; the same is done after the
    // panel is opened below.
    h.engine.RunFrame(kDt);
    EXPECT_FALSE(button->interactable) << "nothing to replay yet";

    ASSERT_FALSE(h.PlayToCapture("capture_normal_attack.txt", 12).empty());
    // The capture takes control away again. The wait allows 10 s for that, passes on at once if it
    // is already gone, and then waits for the next wake-up to finish.
    ASSERT_TRUE(h.WaitForControl(10));
    settings->OpenSettings();
    h.engine.RunFrame(kDt);
    ASSERT_TRUE(button->interactable);
    // Copied before the replay opens, to prove at the end that only the replay's own figures were
    // moved.
    const Vector3 croneNow = h.crone->transform().position();
    button->onClick.Raise();
    ASSERT_TRUE(h.replay->isOpen());
    EXPECT_FALSE(settings->settingsPanel->activeSelf());
    EXPECT_FALSE(settings->enabled()) << "Escape must not resume the game under the replay";
    EXPECT_NE(h.engine.scene().Find("ReplayAboveCamera"), nullptr);
    EXPECT_NE(h.engine.scene().Find("ReplayEyeCamera"), nullptr);
    const std::string cause = h.engine.scene().Find("ReplayCause")->GetComponent<platform::Text>()->text;
    EXPECT_EQ(cause, h.recorder->lastCapture().cause);
    EXPECT_NE(cause.find("She saw you at"), std::string::npos) << cause;

    // Played on the unscaled clock to the end, where the two stand as they stood when she struck.
    const scenes::CaptureRecording& r = h.recorder->lastCapture().recording;
    // One frame per recorded step and five to spare: a 15 s recording runs about 455 frames.
    // Playback has to stop at the end by itself for the checks below to hold.
    for (int i = 0; i < (r.endTime() - r.startTime()) / kDt + 5; ++i) h.engine.RunFrame(kDt);
    EXPECT_EQ(platform::Time::timeScale(), 0) << "the game stays paused";
    const auto& last = r.sample(r.sampleCount() - 1);
    EXPECT_LT(Vector3::Distance(h.engine.scene().Find("ReplayCrone")->transform().position(), last.crone.position), 0.01f);
    EXPECT_LT(Vector3::Distance(h.engine.scene().Find("ReplayPlayer")->transform().position(), last.player.position), 0.01f);
    const platform::Transform& eye = h.engine.scene().Find("ReplayEyeCamera")->transform();
    // The recorded rotation turns the forward axis +z into her line of sight. A dot product above
    // 0.99 allows about 8 degrees between the two.
    EXPECT_GT(Vector3::Dot(eye.forward(), last.crone.rotation * Vector3{0, 0, 1}), 0.99f) << "looking where she looked";
    const float playheadX = h.engine.scene().Find("ReplayPlayhead")->GetComponent<platform::RectTransform>()->anchoredPosition.x;
    const float causeX = h.engine.scene().Find("ReplayCauseMark")->GetComponent<platform::RectTransform>()->anchoredPosition.x;
    EXPECT_NEAR(playheadX, 400, 0.5f) << "at the capture, the bar's end";
    EXPECT_LE(causeX, playheadX) << "the moment she saw the player is marked no later";

    h.replay->Close();
    EXPECT_TRUE(settings->settingsPanel->activeSelf());
    EXPECT_TRUE(settings->enabled());
    EXPECT_EQ(h.engine.scene().Find("ReplayCrone"), nullptr);
    EXPECT_EQ(h.engine.scene().Find("ReplayAboveCamera"), nullptr);
    EXPECT_LT(Vector3::Distance(h.crone->transform().position(), croneNow), 1e-4f) << "the real Crone never moved";
    settings->CloseSettings();
    // Time runs again only now: closing the replay gave back the panel, and closing the panel ends
    // the pause.
    EXPECT_EQ(platform::Time::timeScale(), 1);
}

TEST(HouseReplay, TheGameOverTitleHoldsWhileTheReplayPlays) {
    House h;
    ASSERT_TRUE(h.complete());
    ASSERT_TRUE(h.WaitForControl());
    ASSERT_FALSE(h.PlayToCapture("capture_normal_attack.txt", 12).empty());
    // Lets the day change caused by the capture finish first, so that it cannot overlap with the
    // one forced below.
    for (int i = 0; i < 10 / kDt && h.days->currentDay < 2; ++i) h.engine.RunFrame(kDt);
    // Puts the counter one past the last day, so the next day change leads to the game over
    // without playing the days between.
    h.days->currentDay = h.days->maxDays + 1;
    h.days->TriggerNextDay();
    platform::Transform* titleAt = h.days->gameOverPanel->transform().Find("GameOverTitle");
    ASSERT_NE(titleAt, nullptr);
    platform::GameObject& title = titleAt->gameObject();
    // Waits for the game's own log line about showing the game-over object. This relies on
    // HouseRun keeping log lines.
    for (int i = 0; i < 40 / kDt && !h.engine.log().Contains("显示游戏结束物体"); ++i) h.engine.RunFrame(kDt);
    ASSERT_TRUE(title.activeInHierarchy()) << "the game-over title never came up";
    platform::Button* button = h.Button("GameOverReplay");
    ASSERT_NE(button, nullptr);
    h.engine.RunFrame(kDt);
    ASSERT_TRUE(button->interactable);
    button->onClick.Raise();
    ASSERT_TRUE(h.replay->isOpen());
    EXPECT_FALSE(title.activeSelf()) << "the title would cover the replay";
    // Longer than a full recording and than the 8 s allowed for the menu after closing, so a
    // countdown still running under the replay would show up here.
    for (int i = 0; i < 20 / kDt; ++i) h.engine.RunFrame(kDt);
    EXPECT_EQ(h.engine.scene().buildIndex(), 1) << "the menu waits for the replay";
    h.replay->Close();
    EXPECT_TRUE(title.activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1);
    // Scene 1 is the house that HouseRun loads, and scene 0 is the menu. Once the replay is
    // closed, the change must come within 8 s.
    for (int i = 0; i < 8 / kDt && h.engine.scene().buildIndex() == 1; ++i) h.engine.RunFrame(kDt);
    EXPECT_EQ(h.engine.scene().buildIndex(), 0);
}

}  // namespace
