#include "content/clips/CroneClips.h"

namespace content {

using platform::AnimationClip;
using platform::Vector3;
using platform::WrapMode;

namespace {

constexpr float kStoop = 18;  // the spine's rest pitch
constexpr float kHeadRest = -14;

}  // namespace

AnimationClip CroneClips::Walk() {
    AnimationClip clip("CroneWalk", 1.0f, WrapMode::Loop);
    // One stride each way; the arms swing against the legs and the body dips on each step.
    for (float t : {0.0f, 0.5f, 1.0f}) {
        const float s = t == 0.5f ? -1.0f : 1.0f;
        clip.EulerRotation("HipL", t, {24 * s, 0, 0}).EulerRotation("HipR", t, {-24 * s, 0, 0});
        clip.EulerRotation("Spine/ShoulderL", t, {-18 * s, 0, 0}).EulerRotation("Spine/ShoulderR", t, {18 * s, 0, 0});
    }
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const bool low = t == 0.0f || t == 0.5f || t == 1.0f;
        clip.EulerRotation("Spine", t, {kStoop + (low ? 3.0f : 0.0f), 0, low ? 0.0f : 2.0f});
    }
    return clip;
}

AnimationClip CroneClips::Idle() {
    AnimationClip clip("CroneIdle", 3.0f, WrapMode::Loop);
    clip.EulerRotation("Spine", 0, {kStoop, 0, 0}).EulerRotation("Spine", 1.5f, {kStoop + 3, 0, 1}).EulerRotation(
        "Spine", 3.0f, {kStoop, 0, 0});
    clip.EulerRotation("Spine/ShoulderL", 0, {0, 0, -4}).EulerRotation("Spine/ShoulderL", 3.0f, {0, 0, -4});
    clip.EulerRotation("Spine/ShoulderR", 0, {0, 0, 4}).EulerRotation("Spine/ShoulderR", 3.0f, {0, 0, 4});
    clip.EulerRotation("Spine/Head", 0, {kHeadRest, 0, 0}).EulerRotation("Spine/Head", 3.0f, {kHeadRest, 0, 0});
    return clip;
}

AnimationClip CroneClips::AlertIdle() {
    AnimationClip clip("CroneAlertIdle", 2.4f, WrapMode::Loop);
    // Upright and listening: she straightens and turns her head slowly from side to side.
    clip.EulerRotation("Spine", 0, {kStoop - 8, 0, 0}).EulerRotation("Spine", 2.4f, {kStoop - 8, 0, 0});
    clip.EulerRotation("Spine/Head", 0, {kHeadRest + 6, -40, 0})
        .EulerRotation("Spine/Head", 1.2f, {kHeadRest + 6, 40, 0})
        .EulerRotation("Spine/Head", 2.4f, {kHeadRest + 6, -40, 0});
    clip.EulerRotation("Spine/ShoulderL", 0, {-25, 0, -10}).EulerRotation("Spine/ShoulderL", 2.4f, {-25, 0, -10});
    clip.EulerRotation("Spine/ShoulderR", 0, {-25, 0, 10}).EulerRotation("Spine/ShoulderR", 2.4f, {-25, 0, 10});
    return clip;
}

AnimationClip CroneClips::Attack() {
    AnimationClip clip("CroneAttack", 0.9f, WrapMode::Once);
    // Both arms up and back, then down and forward onto the player at 0.6 s, when the blow lands.
    for (const char* arm : {"Spine/ShoulderL", "Spine/ShoulderR"})
        clip.EulerRotation(arm, 0, {0, 0, 0})
            .EulerRotation(arm, 0.35f, {-160, 0, 0})
            .EulerRotation(arm, 0.6f, {-70, 0, 0})
            .EulerRotation(arm, 0.9f, {-80, 0, 0});
    clip.EulerRotation("Spine", 0, {kStoop, 0, 0})
        .EulerRotation("Spine", 0.35f, {kStoop - 12, 0, 0})
        .EulerRotation("Spine", 0.6f, {kStoop + 22, 0, 0})
        .EulerRotation("Spine", 0.9f, {kStoop + 18, 0, 0});
    return clip;
}

AnimationClip CroneClips::CrouchAttack() {
    AnimationClip clip("CroneCrouchAttack", 1.0f, WrapMode::Once);
    // Down to the floor and a long reach under the furniture.
    clip.EulerRotation("Spine", 0, {kStoop, 0, 0})
        .EulerRotation("Spine", 0.45f, {75, 0, 0})
        .EulerRotation("Spine", 1.0f, {80, 0, 0});
    clip.EulerRotation("Spine/Head", 0, {kHeadRest, 0, 0}).EulerRotation("Spine/Head", 0.45f, {-55, 0, 0});
    for (const char* arm : {"Spine/ShoulderL", "Spine/ShoulderR"})
        clip.EulerRotation(arm, 0, {0, 0, 0}).EulerRotation(arm, 0.45f, {-60, 0, 0}).EulerRotation(arm, 0.6f, {-95, 0, 0});
    for (const char* hip : {"HipL", "HipR"})
        clip.EulerRotation(hip, 0, {0, 0, 0}).EulerRotation(hip, 0.45f, {-50, 0, 0});
    return clip;
}

}  // namespace content
