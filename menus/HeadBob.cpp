#include "menus/HeadBob.h"

#include <algorithm>
#include <cmath>

#include "menus/GameSettings.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace menus {

namespace {
constexpr float kSettle = 8;      // how fast the bob follows the pace, a second
constexpr float kTeleport = 1.5f;  // metres in a frame that no step covers: a respawn or a hiding place
}  // namespace

platform::Vector3 HeadBob::Offset(float phase, float amount) const {
    // Lowest once a step, between the footfalls; the sway swings to one side a step and back the next.
    const float s = std::sin(phase);
    return {sway * amount * s, -height * amount * s * s, 0};
}

void HeadBob::Awake() {
    if (!animation) animation = gameObject().GetComponent<platform::Animation>();
}

void HeadBob::OnEnable() {
    if (body) last_ = body->position();
    amount_ = 0;
}

void HeadBob::LateUpdate() {
    if (!body) return;
    const float dt = platform::Time::deltaTime();
    const platform::Vector3 now = body->position();
    platform::Vector3 moved = now - last_;
    last_ = now;
    moved.y = 0;
    float distance = moved.magnitude();
    if (distance > kTeleport) distance = 0;
    if (dt > 0) {
        const float pace = std::clamp(distance / dt / fullPace, 0.0f, 1.0f);
        amount_ += (pace - amount_) * std::min(kSettle * dt, 1.0f);
    }
    phase_ = std::fmod(phase_ + distance / stride * 3.14159265f, 6.28318531f);
    if (animation && animation->IsPlaying()) return;
    const float share = static_cast<float>(GameSettings::kCameraShake.Read()) / 100;
    transform().SetLocalPosition(restPosition + Offset(phase_, amount_ * share));
}

}  // namespace menus
