#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Window.h"
#include "platform/render/internal/GlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

using namespace platform;

namespace {

// The GL driver keeps a few allocations for the life of the process (and unloads its module, so they
// cannot be named in a suppression); they are not ours to free.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler disabler;
#endif
};

// Widgets over a grey camera background, drawn by GLES into SDL's offscreen window.
class GlWidgets : public ::testing::Test, public test_support::SceneFixture {
protected:
    std::unique_ptr<Window> window;
    Image* fade = nullptr;
    Text* hint = nullptr;
    const Rect hintArea{{20, 40}, {300, 90}};

    void SetUp() override {
        std::string error;
        {
            [[maybe_unused]] DriverAllocations ignored;
            window = Window::Open({.width = 320, .height = 180, .visible = false}, error);
        }
        if (!window) GTEST_SKIP() << "no GL here: " << error;
        Load([this](Scene& s) {
            s.CreateObject("Camera").AddComponent<Camera>().backgroundColor = {0.8f, 0.8f, 0.8f, 1};
            auto& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            auto& f = s.CreateObject("Blackout", &canvas.transform());
            f.AddComponent<RectTransform>().SetStretch();
            fade = &f.AddComponent<Image>();
            fade->color = {0, 0, 0, 0};
            auto& h = s.CreateObject("Hint", &canvas.transform());
            auto& r = h.AddComponent<RectTransform>();
            r.anchorMin = r.anchorMax = r.pivot = {0, 0};
            r.anchoredPosition = hintArea.min;
            r.sizeDelta = hintArea.size();
            hint = &h.AddComponent<Text>();
            hint->fontSize = 36;
            hint->color = {0, 0, 0.6f, 1};
        });
    }
    void TearDown() override {
        [[maybe_unused]] DriverAllocations ignored;
        window.reset();
    }
    // Leaks of the widget code itself are caught by the headless tests, which run the same drawing step.
    void Frame() {
        [[maybe_unused]] DriverAllocations ignored;
        engine.RunFrame(1.0f / 60, [this](Input& in) { window->PumpEvents(in); });
    }
    // The green channel of the last frame, x from the left and y from the bottom.
    struct Frame2D {
        int w = 0, h = 0;
        std::vector<std::uint8_t> px;
        int Green(int x, int y) const { return px[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4 + 1]; }
    };
    Frame2D Read() {
        Frame2D f;
        f.px = window->renderer().ReadFrame(f.w, f.h);
        return f;
    }
    int Green(int x, int y) { return Read().Green(x, y); }
    // Pixels clearly darker than the background inside a rectangle.
    int DarkPixels(const Rect& r) {
        const Frame2D f = Read();
        int count = 0;
        for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
            for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) count += f.Green(x, y) < 120;
        return count;
    }
};

TEST_F(GlWidgets, AFullScreenBlackImageAtHalfOpacityHalvesTheBrightness) {
    Frame();
    const int before = Green(160, 150);
    ASSERT_GT(before, 150);
    fade->SetAlpha(0.5f);
    Frame();
    EXPECT_NEAR(Green(160, 150), before / 2.0, 3);
    fade->SetAlpha(1);
    Frame();
    EXPECT_LT(Green(160, 150), 3);
}

TEST_F(GlWidgets, ChineseTextPutsPixelsInsideItsRectangleOnly) {
    hint->text = "按住F解除陷阱";
    Frame();
    EXPECT_GT(DarkPixels(hintArea), 400);
    EXPECT_EQ(DarkPixels({{0, 100}, {320, 180}}), 0);
    EXPECT_EQ(DarkPixels({{0, 0}, {320, 35}}), 0);
}

}  // namespace
