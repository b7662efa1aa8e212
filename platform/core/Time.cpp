/*
 * The static readers all go to the current engine's clock, which BeginFrame moves on once per
 * frame.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {

float Time::time() { return static_cast<float>(Engine::Current().time().gameTime_); }
float Time::deltaTime() { return Engine::Current().time().delta_; }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time().realTime_); }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDelta_; }
float Time::timeScale() { return Engine::Current().time().scale_; }
void Time::SetTimeScale(float scale) { Engine::Current().time().SetScale(scale); }
std::uint64_t Time::frameCount() { return Engine::Current().time().frame_; }

void Time::BeginFrame(double unscaledDt) {
    // A negative step counts as zero, so neither clock runs backwards, yet the frame is still
    // counted.
    if (unscaledDt < 0) unscaledDt = 0;
    ++frame_;
    unscaledDelta_ = static_cast<float>(unscaledDt);
    realTime_ += unscaledDt;
    // At scale 0.5 a 0.02 s frame adds 0.01 to game time.
    delta_ = static_cast<float>(unscaledDt * scale_);
    gameTime_ += unscaledDt * scale_;
}

}  // namespace platform
