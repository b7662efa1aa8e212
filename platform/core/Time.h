#pragma once

#include <cstdint>

namespace platform {

// Game time is scaled by timeScale; at 0 it stands still and deltaTime is 0,
// while the per-frame steps still run.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime() { return 0.02f; }
    static std::uint64_t frameCount();

    // Engine side.
    void BeginFrame(double unscaledDt);
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    float frameDelta() const { return delta_; }
    float unscaledDelta() const { return unscaledDelta_; }
    float scale() const { return scale_; }
    void SetScale(float s) { scale_ = s < 0 ? 0 : s; }
    std::uint64_t frame() const { return frame_; }

private:
    double gameTime_ = 0;
    double realTime_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float scale_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
