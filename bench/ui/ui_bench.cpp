#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/internal/UiSystem.h"

using namespace platform;

namespace {

// 50 buttons with a label each, in a grid on a canvas scaled from a reference resolution.
void BuildMenu(Scene& s) {
    auto& canvas = s.CreateObject("Canvas");
    auto& c = canvas.AddComponent<Canvas>();
    c.referenceResolution = {1280, 720};
    const char* labels[] = {"继续游戏", "Settings", "退出到主菜单", "Music 音乐", "灵敏度 50"};
    for (int i = 0; i < 50; ++i) {
        auto& o = s.CreateObject("Button " + std::to_string(i), &canvas.transform());
        auto& r = o.AddComponent<RectTransform>();
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = {20.0f + static_cast<float>(i % 5) * 250, 20.0f + static_cast<float>(i / 5) * 68};
        r.sizeDelta = {230, 56};
        o.AddComponent<Image>().color = {0.2f, 0.2f, 0.2f, 0.9f};
        o.AddComponent<Button>();
        auto& label = s.CreateObject("Label", &o.transform());
        label.AddComponent<RectTransform>().SetStretch(8, 4, 8, 4);
        auto& t = label.AddComponent<Text>();
        t.text = labels[i % 5];
        t.fontSize = 22;
        t.alignment = TextAnchor::MiddleCenter;
    }
}

struct Menu {
    Engine engine{Engine::Config{}};
    Menu() {
        engine.scenes().Register(0, "Menu", BuildMenu);
        engine.LoadSceneNow(0);
        engine.RunFrame(1.0f / 60);  // glyphs reach the atlas once
        Draw2D::ClearFrame();
    }
};

// Layout, tints, text placement and quad submission of one frame.
void BM_LayoutAndDraw50WidgetsWithText(benchmark::State& state) {
    Menu menu;
    UiSystem& ui = UiSystem::Current();
    for (auto _ : state) {
        ui.Render();
        benchmark::DoNotOptimize(Draw2D::frameQuads().data());
        Draw2D::ClearFrame();
    }
}
BENCHMARK(BM_LayoutAndDraw50WidgetsWithText)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the menu with the mouse moving over it: pointer events, hover and drawing.
void BM_MenuFrameWithPointer(benchmark::State& state) {
    Menu menu;
    float x = 0;
    for (auto _ : state) {
        x = x > 1200 ? 0 : x + 7;
        menu.engine.RunFrame(1.0f / 60, [&](Input& in) { in.SetMousePosition({x, 300}); });
        Draw2D::ClearFrame();
    }
}
BENCHMARK(BM_MenuFrameWithPointer)->Unit(benchmark::kMicrosecond);

// Three frames of many fingers: they come down, all move, all lift; then the frame that clears them. No
// widget lies under them, so what is timed is the bookkeeping of the fingers in the input and the widget
// pointers, which finds each finger in constant time and so grows linearly with the count. A budget well
// above what a machine needs for 50,000 fingers catches a look-up that has turned quadratic again (200,000
// fingers once took minutes).
void BM_ManyFingersDownMoveAndLift(benchmark::State& state) {
    Engine engine{Engine::Config{}};
    engine.scenes().Register(0, "Empty", [](Scene&) {});
    engine.LoadSceneNow(0);
    const int fingers = static_cast<int>(state.range(0));
    constexpr double kBudgetSeconds = 2;
    auto at = [](int i, float dx) { return Vector2{static_cast<float>(i % 1280) + dx, static_cast<float>(i % 720)}; };
    auto frame = [&](auto&& events) {
        engine.RunFrame(1.0f / 60, [&](Input& in) {
            for (int i = 0; i < fingers; ++i) events(in, i * 3 + 1, i);
        });
    };
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame([&](Input& in, int id, int i) { in.TouchDown(id, at(i, 0)); });
        frame([&](Input& in, int id, int i) { in.TouchMove(id, at(i, 0.5f)); });
        frame([&](Input& in, int id, int i) { in.TouchUp(id, at(i, 0.5f)); });
        engine.RunFrame(1.0f / 60);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took.count() > kBudgetSeconds) {
            state.SkipWithError("the fingers took longer than the budget: a look-up grows with their count");
            break;
        }
    }
    state.SetComplexityN(fingers);
    state.SetItemsProcessed(state.iterations() * fingers);
}
BENCHMARK(BM_ManyFingersDownMoveAndLift)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
