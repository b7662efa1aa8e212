/*
 * Float helpers that step, wrap, ease and compare values.
 */
#include "platform/core/Mathf.h"

#include <cmath>

namespace platform::Mathf {

float MoveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

float Repeat(float t, float length) {
    if (length <= 0) return 0;
    // Floor rounds down, so negative input wraps upward: -90 with length 360 gives -90 + 360 =
    // 270.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Picks the short way round: from 10 to 350 the wrapped 340 becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace platform::Mathf
