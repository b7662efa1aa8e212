#include "app/SoakWatch.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "hunter/Crone_AI.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"

namespace app {

namespace {

constexpr double kMemoryEvery = 30;  // seconds of game time
// Slower than this is standing still: a walking hunter covers over a unit a second.
constexpr float kStill = 0.05f;
// The first game fills the allocator's pools and the caches of every scene
// (a game over with Crone about comes within five minutes); growth is what
// comes after: the first half of the run, or its first ten minutes at most.
constexpr double kWarmUpShare = 0.5;
constexpr double kLongestWarmUp = 600;

// Resident and peak memory of this process in megabytes, from the kernel's status file.
double StatusMegabytes(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double kb = 0;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0) kb = std::atof(line + n);
    std::fclose(f);
    return kb / 1024;
}

bool SaysSheWalks(const hunter::Crone_AI& crone) {
    using S = hunter::AIState;
    if (crone.isOpeningDoor || crone.isPerformingAction) return false;
    switch (crone.currentState) {
        case S::Patrolling: return !crone.isWaiting && !crone.isTemporarilyIdle;
        case S::ChasingSound:
        case S::ChasingPlayer: return true;
        default: return false;
    }
}

}  // namespace

void SoakWatch::Sample(platform::Scene& scene, double gameTime) {
    const double dt = gameTime - lastTime_;
    lastTime_ = gameTime;
    const hunter::Crone_AI* crone = scene.buildIndex() == 1 ? scene.FindObjectOfType<hunter::Crone_AI>() : nullptr;
    const bool walking = crone && crone->isActiveAndEnabled() && crone->agent && crone->agent->isActiveAndEnabled() &&
                         SaysSheWalks(*crone);
    if (walking && crone->agent->velocity().magnitude() < kStill) {
        stillFor_ += dt;
        if (stillFor_ > longestStill_) {
            longestStill_ = stillFor_;
            longestStillAt_ = gameTime;
        }
    } else {
        stillFor_ = 0;
    }
    if (gameTime >= nextMemorySample_) {
        memory_.push_back({gameTime, StatusMegabytes("VmRSS:")});
        nextMemorySample_ = gameTime + kMemoryEvery;
    }
}

void SoakWatch::Report(std::FILE* out) const {
    // Growth is the slope of a straight line through the samples after the warm-up, per game hour.
    std::vector<Memory> settled;
    for (const Memory& m : memory_)
        if (m.gameTime >= std::min(lastTime_ * kWarmUpShare, kLongestWarmUp)) settled.push_back(m);
    double slope = 0;
    if (settled.size() >= 2) {
        double t = 0, y = 0;
        for (const Memory& m : settled) t += m.gameTime, y += m.megabytes;
        t /= static_cast<double>(settled.size());
        y /= static_cast<double>(settled.size());
        double num = 0, den = 0;
        for (const Memory& m : settled) {
            num += (m.gameTime - t) * (m.megabytes - y);
            den += (m.gameTime - t) * (m.gameTime - t);
        }
        if (den > 0) slope = num / den * 3600;
    }
    std::fprintf(out, "soak game hours: %.3f\n", lastTime_ / 3600);
    std::fprintf(out, "soak longest stuck hunter: %.1f s (ending at %.1f s)\n", longestStill_, longestStillAt_);
    std::fprintf(out, "soak peak memory: %.1f MB\n", StatusMegabytes("VmHWM:"));
    std::fprintf(out, "soak memory growth: %.2f MB per game hour\n", slope);
}

}  // namespace app
