// The house drawn at 1280 x 720 as the player sees it, lit (lamps, torch and
// fog) beside the same geometry unlit, in CPU time of all the process's
// threads: the software rasteriser draws on several.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/render/Window.h"
#include "platform/render/internal/GlRenderer.h"
#include "player/PlayerMovement.h"
#include "scenes/Scenes.h"

namespace {

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

int main() {
    std::string error;
    auto window = platform::Window::Open({.width = 1280, .height = 720, .visible = false}, error);
    if (!window) {
        std::printf("no window: %s\n", error.c_str());
        return 1;
    }
    platform::Engine engine({.headless = true, .seed = 3});
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(1);
    auto* player = engine.scene().FindObjectOfType<player::PlayerMovement>(true);
    auto frame = [&](float dt) {
        engine.RunFrame(dt, [](platform::Input& in) { in.SetAxisOverride("Mouse X", 0.3f); });
        window->Present();
    };
    // From the player's own eyes once the wake-up has handed over; the wake-up
    // itself goes by in tenths of a second, unlit, as its frames are not measured.
    window->renderer().SetLighting(false);
    int n = 0;
    for (; n < 10 * 5 && player->isActiveAndEnabled(); ++n) frame(0.1f);
    for (; n < 10 * 30 && !player->isActiveAndEnabled(); ++n) frame(0.1f);

    // Alternating rounds, so a busy machine weighs on both alike; the medians of the rounds are compared.
    constexpr int kRounds = 5, kFrames = 10;
    std::vector<double> lit, unlit;
    for (int round = 0; round < kRounds; ++round)
        for (bool on : {true, false}) {
            window->renderer().SetLighting(on);
            frame(1.0f / 60);  // the switch shows from the next frame on
            const double start = ProcessCpuMs();
            for (int i = 0; i < kFrames; ++i) frame(1.0f / 60);
            (on ? lit : unlit).push_back((ProcessCpuMs() - start) / kFrames);
        }
    std::sort(lit.begin(), lit.end());
    std::sort(unlit.begin(), unlit.end());
    const double l = lit[kRounds / 2], u = unlit[kRounds / 2];
    std::printf("house at 1280 x 720, CPU of all threads a frame: lit %.1f ms, unlit %.1f ms (%d draw calls)\n", l, u,
                window->renderer().lastDrawCalls());
    std::printf("ratio lit/unlit: %.2f (target <= 2)\n", l / u);
    return 0;
}
