/*
 * Turns a frame's intents (a point to walk to, a point to face, keys, a click) into axis values,
 * mouse movement and key states. Callers set the intents first; Apply then writes them and forgets
 * them, so a walk or a look must be asked for again each frame. The sprint setting and the learnt
 * look speed outlast the frame. Release lets go of what earlier frames left pressed and drops what
 * is pending.
 */
#include "autoplay/Driver.h"

#include <algorithm>
#include <cmath>

#include "autoplay/Pose.h"
#include "platform/core/Input.h"
#include "platform/core/Mathf.h"

namespace autoplay {

namespace {

using platform::Vector3;

// A person turns quickly but not in one frame.
constexpr float kTurnSpeed = 320;   // degrees a second
constexpr float kPitchSpeed = 200;  // degrees a second

// Yaw 0 looks along +z and 90 along +x, which is why x comes first in atan2.
float YawTowards(Vector3 from, Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * platform::Mathf::Rad2Deg;
}

// Pitch grows downwards, hence the minus: a point one ahead and one below gives 45.
float PitchTowards(Vector3 from, Vector3 to) {
    const float flat = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.z - from.z) * (to.z - from.z));
    return -std::atan2(to.y - from.y, flat) * platform::Mathf::Rad2Deg;
}

float Limit(float v, float most) { return platform::Mathf::Clamp(v, -most, most); }

constexpr float kDiagonal = 1.41421356f;

// A flat direction turned by `degrees` about the vertical (positive turns right).
Vector3 Turned(Vector3 d, float degrees) {
    const float a = degrees * platform::Mathf::Deg2Rad;
    return {d.x * std::cos(a) + d.z * std::sin(a), 0, -d.x * std::sin(a) + d.z * std::cos(a)};
}

}  // namespace

// Yaw and pitch count alike: 3 degrees off in one and 4 in the other make an error of 5.
float Driver::AimError(const Pose& pose, Vector3 point) {
    const float yaw = platform::Mathf::DeltaAngle(pose.yaw, YawTowards(pose.eye, point));
    const float pitch = PitchTowards(pose.eye, point) - pose.pitch;
    return std::sqrt(yaw * yaw + pitch * pitch);
}

void Driver::Apply(platform::Input& input, const Pose& pose, float dt) {
    // Last frame's taps are let up before new ones go down, which keeps a tap one frame long.
    for (platform::Key key : held_) input.SetKey(key, false);
    held_.clear();
    if (buttonHeld_) input.SetMouseButton(0, false);
    buttonHeld_ = false;

    // Learn the look speed from what the last mouse movement did.
    if (haveLast_ && pose.inBody && std::abs(lastMouse_.x) > 0.5f) {
        // If 10 units turned the view 30 degrees, observed is 3 and an estimate of 2 moves
        // halfway, to 2.5. Ratios outside 0.2 to 20, negative ones included, are ignored.
        const float observed = platform::Mathf::DeltaAngle(lastYaw_, pose.yaw) / lastMouse_.x;
        if (observed > 0.2f && observed < 20) degreesPerUnit_ = degreesPerUnit_ * 0.5f + observed * 0.5f;
    }

    float h = 0, v = 0;
    platform::Vector2 mouse;
    if (pose.inBody) {
        std::optional<Vector3> face = lookAt_;
        float wantPitch = 0;
        if (walkTo_) {
            Vector3 d = *walkTo_ - pose.feet;
            d.y = 0;
            if (d.magnitude() > 0.05f) {
                d = d.normalized();
                const float yaw = pose.yaw * platform::Mathf::Deg2Rad;
                const Vector3 forward{std::sin(yaw), 0, std::cos(yaw)};
                const Vector3 right{std::cos(yaw), 0, -std::sin(yaw)};
                v = Vector3::Dot(d, forward);
                h = Vector3::Dot(d, right);
                if (sprint_) {
                    // Each axis saturates on its own: the way keeps its direction, the body goes faster.
                    v = Limit(v * kDiagonal, 1);
                    h = Limit(h * kDiagonal, 1);
                }
                // An explicit LookAt wins over this point, which lies 4 ahead and 0.3 below the
                // eye, about 4 degrees down. At a run the view aims 45 degrees left of the way, so
                // both axes come to 0.707 and scale up to 1.
                if (!face) face = pose.eye + (sprint_ ? Turned(d, -45) : d) * 4 + Vector3{0, -0.3f, 0};
                // Walking backwards into the unknown: turn round first.
                if (!lookAt_ && v < 0.3f) h = v = 0;
            }
        }
        if (face) {
            // At 60 frames a second a step is at most 5.3 degrees, or 2.7 mouse units at 2 degrees
            // a unit.
            const float yawStep = Limit(platform::Mathf::DeltaAngle(pose.yaw, YawTowards(pose.eye, *face)), kTurnSpeed * dt);
            wantPitch = PitchTowards(pose.eye, *face);
            mouse.x = yawStep / degreesPerUnit_;
        }
        // With nothing to face, wantPitch is still 0 and the view levels out.
        const float pitchStep = Limit(wantPitch - pose.pitch, kPitchSpeed * dt);
        mouse.y = -pitchStep / degreesPerUnit_;
    }
    input.SetAxisOverride("Horizontal", h);
    input.SetAxisOverride("Vertical", v);
    input.AddMouseDelta(mouse);
    for (platform::Key key : taps_) {
        input.SetKey(key, true);
        held_.push_back(key);
    }
    for (platform::Key key : holding_)
        if (std::find(holds_.begin(), holds_.end(), key) == holds_.end()) input.SetKey(key, false);
    for (platform::Key key : holds_) input.SetKey(key, true);
    // This frame's holds become the ones the next Apply lets go of unless they are asked for
    // again.
    holding_.swap(holds_);
    holds_.clear();

    if (click_) input.SetMouseButton(0, true);
    buttonHeld_ = click_;
    click_ = false;

    lastMouse_ = mouse;
    lastYaw_ = pose.yaw;
    haveLast_ = pose.inBody;
    walkTo_.reset();
    lookAt_.reset();
    taps_.clear();
}

void Driver::Release(platform::Input& input) {
    for (platform::Key key : held_) input.SetKey(key, false);
    held_.clear();
    for (platform::Key key : holding_) input.SetKey(key, false);
    holding_.clear();
    holds_.clear();
    if (buttonHeld_) input.SetMouseButton(0, false);
    buttonHeld_ = click_ = false;
    input.ClearAxisOverride("Horizontal");
    input.ClearAxisOverride("Vertical");
    walkTo_.reset();
    lookAt_.reset();
    taps_.clear();
    // The next Apply must not learn from a movement made before the release.
    haveLast_ = false;
}

}  // namespace autoplay
