#include "autoplay/Kite.h"

#include <cmath>

#include "autoplay/Driver.h"
#include "autoplay/Senses.h"
#include "platform/core/Mathf.h"

namespace autoplay {

namespace {

using platform::Vector3;

// How far round the circle ahead the body aims: far enough to run smoothly, near enough to keep to it.
constexpr float kLeadDegrees = 35;
// A little over the blade's rest between swings, so no click falls in it.
constexpr float kSwingEvery = 1.05f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void Kite::Step(const Senses& senses, Driver& driver, float now) {
    const Vector3 feet = senses.pose().feet;
    Vector3 out = Flat(feet - centre_);
    if (out.magnitude() < 0.01f) out = {1, 0, 0};
    out = out.normalized();
    if (turn_ == 0) {
        // Set off away from where he was last made out, or from the way he came in.
        const Senses::Threat& threat = senses.threat();
        const Vector3 him = threat.seen || threat.heard ? threat.position : feet - Vector3{0, 0, 5};
        const Vector3 onwards{-out.z, 0, out.x};
        turn_ = Vector3::Dot(onwards, Flat(him - feet)) > 0 ? -1.0f : 1.0f;
    }
    const float a = std::atan2(out.z, out.x) + turn_ * kLeadDegrees * platform::Mathf::Deg2Rad;
    driver.WalkTo(centre_ + Vector3{std::cos(a), 0, std::sin(a)} * radius_);
    if (now - lastSwing_ >= kSwingEvery) {
        driver.Click();
        lastSwing_ = now;
    }
}

}  // namespace autoplay
