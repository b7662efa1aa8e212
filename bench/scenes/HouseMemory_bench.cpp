// Peak memory of the windowed game, as a player's machine sees it: the game itself is started, windowed at
// 1280 x 720 and played by its autoplayer through the house for a few lengths of run (the first day's card, a
// chase, a capture and the next day's card fall in the longest), and its peak resident size is read from the
// kernel when it ends. Needs a display (run it under xvfb-run where there is none).
//
//   bench_house_memory [runs per length, 3 by default]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long kTargetKiB = 146484;  // 150 MB

// The peak resident size of one run in KiB, or -1 when the game could not be run or failed.
long PeakOfOneRun(double seconds) {
    const std::string length = std::to_string(seconds);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(CRONEHOUSE_EXECUTABLE, CRONEHOUSE_EXECUTABLE, "--scene", "1", "--seconds", length.c_str(),
              "--autoplay", "--seed", "3", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::printf("bench_house_memory needs a display; run it under xvfb-run -a -s \"-screen 0 1280x720x24\"\n");
        return 1;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    bool within = true;
    for (double seconds : {5.0, 12.0, 30.0}) {
        std::vector<long> peaks;
        for (int i = 0; i < runs; ++i) {
            const long peak = PeakOfOneRun(seconds);
            if (peak < 0) {
                std::printf("the game failed to run windowed for %.0f s\n", seconds);
                return 1;
            }
            peaks.push_back(peak);
        }
        std::sort(peaks.begin(), peaks.end());
        const long median = peaks[peaks.size() / 2], worst = peaks.back();
        const long p99 = peaks[std::min(peaks.size() - 1, peaks.size() * 99 / 100)];
        std::printf("peak memory, windowed %2.0f s run (%d runs): median %6.1f MB, 99th percentile %6.1f MB, "
                    "worst %6.1f MB\n",
                    seconds, runs, median * 1024 / 1e6, p99 * 1024 / 1e6, worst * 1024 / 1e6);
        within = within && worst <= kTargetKiB;
    }
    std::printf("peak memory within 150 MB: %s\n", within ? "yes" : "no");
    return 0;
}
