/*
 * Stepping between points and measuring angles, with guards for lengths near zero.
 */
#include "platform/core/Vector3.h"

#include <algorithm>

#include "platform/core/Mathf.h"

namespace platform {

Vector3 Vector3::MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    Vector3 d = to - from;
    float dist = d.magnitude();
    if (dist <= maxStep || dist < 1e-6f) return to;
    return from + d / dist * maxStep;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    float cosine = std::clamp(Dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

}  // namespace platform
