/*
 * Times two screen fades frame by frame. SceneFadeInAndSwitch waits, raises a black image to
 * opaque and loads the menu; BlackScreenFade clears its image as a scene opens. TimedReturn
 * registers both scenes, counts menu loads and drives the first fade, while the opening fade gets
 * a small scene of its own for two starting opacities.
 */
#include <gtest/gtest.h>

#include "days/BlackScreenFade.h"
#include "days/SceneFadeInAndSwitch.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

using days::BlackScreenFade;
using days::SceneFadeInAndSwitch;

namespace {

constexpr float kDt = 0.02f;

// Scene 2 ends on an object that returns to the menu (scene 0) after a pause.
struct TimedReturn : test_support::SceneFixture {
    int menuLoads = 0;
    platform::Image* black = nullptr;

    // The registered builders capture this, so the object must stay where it was constructed.
    explicit TimedReturn(bool withImage) {
        engine.scenes().Register(0, "MainMenu", [this](platform::Scene&) { ++menuLoads; });
        engine.scenes().Register(2, "ExtraArea", [this, withImage](platform::Scene& s) {
            auto& image = s.CreateObject("Black");
            black = &image.AddComponent<platform::Image>();
            // The partial alpha and the trace of red let the test tell a reset opacity from an
            // untouched one, and a kept colour from a rewritten one.
            black->color = {0.1f, 0, 0, 0.4f};
            s.CreateObject("Ending").AddComponent<SceneFadeInAndSwitch>().blackScreen = withImage ? black : nullptr;
        });
        engine.LoadSceneNow(2);
    }
    // Also stops on the frame that loads the menu, so the time read afterwards is the time of the
    // load.
    void RunUntil(float t) {
        while (platform::Time::time() < t - 1e-4f && menuLoads == 0) engine.RunFrame(kDt);
    }
};

}  // namespace

TEST(TimedReturnToMenu, WaitsThirteenSecondsFadesInTwoAndLoadsTheMenuAtSixteen) {
    TimedReturn r(true);
    r.RunUntil(12.9f);
    EXPECT_FALSE(r.black->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(r.black->color.a, 0);
    r.RunUntil(14.0f);
    EXPECT_TRUE(r.black->gameObject().activeSelf());
    // One second into a 2 s fade that begins at 13 s gives 0.5; a frame is worth 0.01, so the
    // tolerance covers two frames.
    EXPECT_NEAR(r.black->color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(r.black->color.r, 0.1f) << "only the opacity changes";
    r.RunUntil(15.1f);
    EXPECT_FLOAT_EQ(r.black->color.a, 1);
    r.RunUntil(15.9f);
    EXPECT_EQ(r.menuLoads, 0);
    r.RunUntil(16.1f);
    EXPECT_EQ(r.menuLoads, 1);
    EXPECT_NEAR(platform::Time::time(), 16, 0.1);  // each wait ends on a frame
}

TEST(TimedReturnToMenu, WithoutItsImageItReportsItAndStaysInTheScene) {
    TimedReturn r(false);
    // Well past the 16 s at which the menu would otherwise load.
    r.RunUntil(20);
    EXPECT_TRUE(r.Logged("请指定黑幕Image组件！"));
    EXPECT_EQ(r.menuLoads, 0);
}

TEST(SceneOpeningFade, BlackGoesClearInThreeTenthsOfASecondAndStaysShown) {
    struct Case {
        const char* name;
        float startAlpha;
    };
    for (const Case c : {Case{"opaque", 1}, Case{"already clear", 0}}) {
        SCOPED_TRACE(c.name);
        test_support::SceneFixture f;
        platform::Image* image = nullptr;
        f.Load([&](platform::Scene& s) {
            image = &s.CreateObject("Opening").AddComponent<platform::Image>();
            image->color = {0, 0, 0, c.startAlpha};
            s.CreateObject("Fader").AddComponent<BlackScreenFade>().blackScreenImage = image;
        });
        float highest = 0;
        // About seven frames, 0.14 s of the 0.3 s fade, leave 1 - 0.47 = 0.53 of the opacity; the
        // ten frames after the check bring the total past 0.3 s.
        for (int i = 0; i < 0.14f / kDt; ++i) {
            f.engine.RunFrame(kDt);
            highest = std::max(highest, image->color.a);
        }
        EXPECT_NEAR(image->color.a, c.startAlpha * 0.5f, 0.12f) << "about half way";
        // For the image that is already clear, this means no flash of black.
        EXPECT_LE(highest, c.startAlpha);
        f.Frames(10, kDt);
        EXPECT_FLOAT_EQ(image->color.a, 0);
        EXPECT_TRUE(image->gameObject().activeSelf());
    }
}
