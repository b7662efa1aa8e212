/*
 * Times each frame on two clocks, wall time and the CPU time of the whole process, between
 * BeginFrame and EndFrame, which must come in pairs. Wall times are kept one by one because Print
 * sorts a copy of them for its percentiles; CPU time is only summed.
 */
#include "app/FrameStats.h"

#include <time.h>

#include <algorithm>

namespace app {

namespace {
double Ms(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Taken as the program's statics are set up, before main: only the loading of
// the program and its libraries comes before it.
const double processStartMs = Ms(CLOCK_MONOTONIC);
}  // namespace

void FrameStats::BeginFrame() {
    wallStart_ = Ms(CLOCK_MONOTONIC);
    cpuStart_ = Ms(CLOCK_PROCESS_CPUTIME_ID);
}

void FrameStats::EndFrame() {
    const double now = Ms(CLOCK_MONOTONIC);
    // The empty list marks the first frame, so this must stay ahead of the push_back.
    if (wallMs_.empty()) firstFrameDoneMs_ = now - processStartMs;
    wallMs_.push_back(now - wallStart_);
    cpuMs_ += Ms(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_;
}

void FrameStats::Print(std::FILE* out) const {
    if (wallMs_.empty()) {
        std::fprintf(out, "frames: 0\n");
        return;
    }
    std::vector<double> sorted = wallMs_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // Picked by index: for 200 frames, sorted[100] and sorted[198]. Up to 100 frames the
    // percentile is the worst frame.
    std::fprintf(out, "frames: %zu\nframe time: median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n", n,
                 sorted[n / 2], sorted[std::min(n - 1, n * 99 / 100)], sorted.back());
    std::fprintf(out, "CPU per frame: %.2f ms (all threads)\n", cpuMs_ / static_cast<double>(n));
    std::fprintf(out, "first frame: %.3f s after the start\n", firstFrameDoneMs_ / 1e3);
}

}  // namespace app
