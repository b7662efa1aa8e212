// Peak memory of the windowed game, as a player's machine sees it: the game itself is started windowed at
// 1280 x 720 and its peak resident size is read from the kernel when it ends. It plays the house in two ways:
// the autoplayer about the house for a few lengths of run (the first day's card and a chase fall in them),
// and a player who stands where he woke until Crone finds him, for a capture and the next day's card. Needs a
// display (run it under xvfb-run where there is none).
//
//   bench_house_memory [runs of each, 3 by default]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr long kTargetKiB = 150 * 1024;  // 150 MiB

struct Run {
    const char* what;
    double seconds;
    bool autoplay;
    const char* seed;
    const char* mustLog;  // a line the run's log must hold, or null
};

constexpr Run kRuns[] = {
    {"autoplay,  5 s", 5, true, "3", nullptr},
    {"autoplay, 12 s", 12, true, "3", nullptr},
    {"autoplay, 30 s", 30, true, "3", nullptr},
    {"a capture, 40 s", 40, false, "1", "【玩家死亡】"},
};

// The peak resident size of one run in KiB, or -1 when the game could not be run, failed, or did not do what
// the run is for.
long PeakOfOneRun(const Run& run, const std::string& logPath) {
    const std::string length = std::to_string(run.seconds);
    std::vector<const char*> args = {CRONEHOUSE_EXECUTABLE, "--scene", "1", "--seconds", length.c_str(), "--seed",
                                     run.seed, "--log", logPath.c_str()};
    if (run.autoplay) args.push_back("--autoplay");
    args.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(CRONEHOUSE_EXECUTABLE, const_cast<char* const*>(args.data()));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    if (run.mustLog) {
        std::ifstream log(logPath);
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        if (text.find(run.mustLog) == std::string::npos) return -1;
    }
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::printf("bench_house_memory needs a display; run it under xvfb-run -a -s \"-screen 0 1280x720x24\"\n");
        return 1;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    char folder[] = "/tmp/cronehouse-memory-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string logPath = std::string(folder) + "/game.log";
    bool within = true;
    for (const Run& run : kRuns) {
        std::vector<long> peaks;
        for (int i = 0; i < runs; ++i) {
            const long peak = PeakOfOneRun(run, logPath);
            if (peak < 0) {
                std::printf("the game failed to run windowed (%s)%s\n", run.what,
                            run.mustLog ? ", or its log lacks what the run is for" : "");
                return 1;
            }
            peaks.push_back(peak);
        }
        std::sort(peaks.begin(), peaks.end());
        const long median = peaks[peaks.size() / 2], worst = peaks.back();
        const long p99 = peaks[std::min(peaks.size() - 1, peaks.size() * 99 / 100)];
        std::printf("peak memory, windowed, %-16s (%d runs): median %7ld KiB (%5.1f MiB), 99th percentile %7ld KiB, "
                    "worst %7ld KiB (%5.1f MiB)\n",
                    run.what, runs, median, median / 1024.0, p99, worst, worst / 1024.0);
        within = within && worst <= kTargetKiB;
    }
    std::remove(logPath.c_str());
    rmdir(folder);
    std::printf("peak memory within 150 MiB: %s\n", within ? "yes" : "no");
    return 0;
}
