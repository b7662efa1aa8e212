/*
 * Runs a per-frame step until it returns false and then finish, in a plain loop natively and
 * through a browser callback under Emscripten.
 */
#include "platform/core/MainLoop.h"

#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace platform {

#if defined(__EMSCRIPTEN__)
namespace {

struct Loop {
    std::function<bool()> step;
    std::function<int()> finish;
};

void StepLoop(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->step()) return;
    // Cancelled before the delete, so no later frame can reach the freed Loop.
    emscripten_cancel_main_loop();
    loop->finish();
    delete loop;
}

}  // namespace

int RunMainLoop(std::function<bool()> step, std::function<int()> finish) {
    // 0 frames a second: the browser's own display rate.
    emscripten_set_main_loop_arg(StepLoop, new Loop{std::move(step), std::move(finish)}, 0, false);
    return 0;
}
#else
int RunMainLoop(std::function<bool()> step, std::function<int()> finish) {
    while (step()) {
    }
    return finish();
}
#endif

}  // namespace platform
