#pragma once

#include <cstdio>
#include <vector>

namespace platform {
class Scene;
}

namespace app {

// Watches a long run for what wears a game down: the hunter standing still
// while her state says she walks, and the process's memory over game time.
class SoakWatch {
public:
    // Once a frame, after it ran.
    void Sample(platform::Scene& scene, double gameTime);
    // The figures, one a line, as scripts/soak reads them.
    void Report(std::FILE* out) const;

private:
    struct Memory {
        double gameTime;
        double megabytes;
    };
    double stillFor_ = 0;
    double longestStill_ = 0;
    double longestStillAt_ = 0;
    double nextMemorySample_ = 0;
    double lastTime_ = 0;
    std::vector<Memory> memory_;
};

}  // namespace app
