/*
 * Checks the frame rate cap, the averaged figure on screen and the rule of a single manager. Build
 * makes a scene with one or more managers that share a text, or have none, and returns the
 * instance that remains. The tests then run frames of a fixed length, so the expected figure is
 * simply the number of frames divided by the game time they took.
 */
#include <gtest/gtest.h>

#include "menus/FPSManager.h"
#include "platform/core/Time.h"
#include "platform/render/Application.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

using menus::FPSManager;

namespace {

struct FrameRate : ::testing::Test, test_support::SceneFixture {
    platform::Text* text = nullptr;

    void SetUp() override {
        // Both values differ from the expected 60 and 0, so a passing check proves that the
        // manager set them.
        platform::Application::targetFrameRate = -1;
        platform::Application::vSyncCount = 1;
    }
    void TearDown() override { platform::Time::SetTimeScale(1); }

    FPSManager& Build(bool withText, int managers = 1) {
        Load([&](platform::Scene& s) {
            text = withText ? &s.CreateObject("FpsText").AddComponent<platform::Text>() : nullptr;
            for (int i = 0; i < managers; ++i) {
                auto& m = s.CreateObject("Fps" + std::to_string(i)).AddComponent<FPSManager>();
                m.fpsText = text;
            }
        });
        // Dereferences the instance, so at least one manager must be asked for.
        return *FPSManager::Instance;
    }
};

}  // namespace

TEST_F(FrameRate, CapsTheRateAndShowsTheAverageEveryHalfSecond) {
    Build(true);
    EXPECT_EQ(platform::Application::targetFrameRate, 60);
    EXPECT_EQ(platform::Application::vSyncCount, 0) << "vertical sync would override the cap";
    EXPECT_TRUE(text->gameObject().activeSelf());
    // 24 frames of 0.02 s make 0.48 s, just short of the interval. The 25th reaches 0.5 s, and 25
    // / 0.5 gives 50.
    Frames(24, 0.02f);
    EXPECT_EQ(text->text, "") << "not before half a second";
    Frames(1, 0.02f);
    EXPECT_EQ(text->text, "FPS: 50");
    // 20 frames of 0.025 s fill the next half second: 20 / 0.5 = 40. An average since the start
    // would be 45 frames in 1 s, so the count has to restart with each interval.
    Frames(20, 0.025f);
    EXPECT_EQ(text->text, "FPS: 40");
}

TEST_F(FrameRate, APauseHoldsTheShownFigure) {
    Build(true);
    Frames(25, 0.02f);
    platform::Time::SetTimeScale(0);
    Frames(100, 0.02f);
    EXPECT_EQ(text->text, "FPS: 50");
    platform::Time::SetTimeScale(1);
    // If the 100 paused frames had been counted while game time stood still, this interval would
    // show 125 / 0.5 = 250.
    Frames(25, 0.02f);
    EXPECT_EQ(text->text, "FPS: 50");
}

TEST_F(FrameRate, WithoutATextTheCapStillAppliesAndNothingShows) {
    FPSManager& m = Build(false);
    EXPECT_EQ(platform::Application::targetFrameRate, 60);
    Frames(30, 0.02f);
    EXPECT_TRUE(Logged("FPSManager: "));
    EXPECT_FALSE(m._isShowing);
    // Asking for the display without a text leaves the flag off, so it never claims to show
    // something.
    m.SetFPSDisplay(true);
    EXPECT_FALSE(m._isShowing);
    m.SetTargetFrameRate(30);
    EXPECT_EQ(platform::Application::targetFrameRate, 30);
}

TEST_F(FrameRate, ASecondManagerRemovesItselfAndTheInstanceGoesWithItsScene) {
    Build(true, 2);
    Frames(2);
    EXPECT_EQ(FPSManager::Instance, Find("Fps0").GetComponent<FPSManager>());
    // The second manager's whole object goes, not just its component.
    EXPECT_EQ(engine.scene().Find("Fps1"), nullptr);
    Load([](platform::Scene&) {});
    EXPECT_EQ(FPSManager::Instance, nullptr);
}

TEST_F(FrameRate, ToggleHidesAndShowsTheText) {
    FPSManager& m = Build(true);
    Frames(1);
    m.ToggleFPSDisplay();
    EXPECT_FALSE(text->gameObject().activeSelf());
    // 0.6 s is longer than one interval, so a manager that still counted would have written a
    // figure by now.
    Frames(30, 0.02f);
    EXPECT_EQ(text->text, "") << "hidden, it does not count";
    m.ToggleFPSDisplay();
    EXPECT_TRUE(text->gameObject().activeSelf());
}
