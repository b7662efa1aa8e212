#include "content/clips/CroneClips.h"

#include "content/meshes/CroneModel.h"

namespace content {

using platform::AnimationClip;
using platform::Vector3;
using platform::WrapMode;

namespace {

constexpr float kStoop = CroneModel::kStoop;
constexpr float kHeadRest = CroneModel::kHeadRest;
// The arms hang from the bent spine: this much pitch against the stoop lets them hang plumb.
constexpr float kArmsPlumb = -kStoop;

}  // namespace

AnimationClip CroneClips::Walk() {
    AnimationClip clip("CroneWalk", 1.2f, WrapMode::Loop);
    clip.Position("", 0, {0, 0, 0});  // back from wherever a lunge left her
    // A limp: the left leg swings stiff and short, the body drops onto the
    // right one and drags the left after it; the head hangs to one side.
    clip.EulerRotation("HipL", 0, {14, 0, 0}).EulerRotation("HipL", 0.6f, {-12, 0, 0}).EulerRotation("HipL", 1.2f, {14, 0, 0});
    clip.EulerRotation("HipR", 0, {-28, 0, 0}).EulerRotation("HipR", 0.35f, {8, 0, 0}).EulerRotation("HipR", 0.6f, {26, 0, 0})
        .EulerRotation("HipR", 1.2f, {-28, 0, 0});
    clip.EulerRotation("Spine/ShoulderL", 0, {kArmsPlumb - 16, 0, -4})
        .EulerRotation("Spine/ShoulderL", 0.6f, {kArmsPlumb + 10, 0, -4})
        .EulerRotation("Spine/ShoulderL", 1.2f, {kArmsPlumb - 16, 0, -4});
    clip.EulerRotation("Spine/ShoulderR", 0, {kArmsPlumb + 6, 0, 4})
        .EulerRotation("Spine/ShoulderR", 0.6f, {kArmsPlumb - 8, 0, 4})
        .EulerRotation("Spine/ShoulderR", 1.2f, {kArmsPlumb + 6, 0, 4});
    clip.EulerRotation("Spine", 0, {kStoop, 0, 2})
        .EulerRotation("Spine", 0.3f, {kStoop + 2, 0, 3})
        .EulerRotation("Spine", 0.7f, {kStoop + 7, 0, -6})
        .EulerRotation("Spine", 1.2f, {kStoop, 0, 2});
    clip.EulerRotation("Spine/Head", 0, {kHeadRest, 0, 14})
        .EulerRotation("Spine/Head", 0.7f, {kHeadRest - 4, 6, 18})
        .EulerRotation("Spine/Head", 1.2f, {kHeadRest, 0, 14});
    return clip;
}

AnimationClip CroneClips::Run() {
    AnimationClip clip("CroneRun", 0.62f, WrapMode::Loop);
    clip.Position("", 0, {0, 0, 0});  // back from wherever a lunge left her
    // Low and fast, the limp thrown into long lurching strides, both arms reaching out ahead.
    for (float t : {0.0f, 0.31f, 0.62f}) {
        const float s = t == 0.31f ? -1.0f : 1.0f;
        clip.EulerRotation("HipL", t, {34 * s, 0, 0}).EulerRotation("HipR", t, {-40 * s, 0, 0});
        clip.EulerRotation("Spine/ShoulderL", t, {kArmsPlumb - 80 - 15 * s, 0, -6})
            .EulerRotation("Spine/ShoulderR", t, {kArmsPlumb - 80 + 15 * s, 0, 6});
    }
    for (float t : {0.0f, 0.155f, 0.31f, 0.465f, 0.62f}) {
        const bool low = t == 0.0f || t == 0.31f || t == 0.62f;
        clip.EulerRotation("Spine", t, {kStoop + (low ? 14.0f : 8.0f), 0, low ? -3.0f : 3.0f});
        clip.EulerRotation("Spine/Head", t, {kHeadRest - (low ? 16.0f : 10.0f), 0, 6});
    }
    return clip;
}

AnimationClip CroneClips::Idle() {
    AnimationClip clip("CroneIdle", 3.0f, WrapMode::Loop);
    clip.Position("", 0, {0, 0, 0});  // back from wherever a lunge left her
    clip.EulerRotation("Spine", 0, {kStoop, 0, 0}).EulerRotation("Spine", 1.5f, {kStoop + 3, 0, 1}).EulerRotation(
        "Spine", 3.0f, {kStoop, 0, 0});
    clip.EulerRotation("Spine/ShoulderL", 0, {kArmsPlumb, 0, -4}).EulerRotation("Spine/ShoulderL", 3.0f, {kArmsPlumb, 0, -4});
    clip.EulerRotation("Spine/ShoulderR", 0, {kArmsPlumb, 0, 4}).EulerRotation("Spine/ShoulderR", 3.0f, {kArmsPlumb, 0, 4});
    clip.EulerRotation("Spine/Head", 0, {kHeadRest, 0, 0}).EulerRotation("Spine/Head", 3.0f, {kHeadRest, 0, 0});
    return clip;
}

AnimationClip CroneClips::AlertIdle() {
    AnimationClip clip("CroneAlertIdle", 2.4f, WrapMode::Loop);
    clip.Position("", 0, {0, 0, 0});  // back from wherever a lunge left her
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
    // Rears up with both arms wide, then lunges: her whole body pitches
    // forward and the long arms close round the player at 0.6 s, when the blow lands.
    for (auto [arm, side] : {std::pair{"Spine/ShoulderL", -1.0f}, std::pair{"Spine/ShoulderR", 1.0f}})
        clip.EulerRotation(arm, 0, {0, 0, 0})
            .EulerRotation(arm, 0.35f, {-120, 0, 40 * side})
            .EulerRotation(arm, 0.6f, {-135, -25 * side, 6 * side})
            .EulerRotation(arm, 0.9f, {-128, -30 * side, 4 * side});
    clip.EulerRotation("Spine", 0, {kStoop, 0, 0})
        .EulerRotation("Spine", 0.35f, {kStoop - 22, 0, 0})
        .EulerRotation("Spine", 0.6f, {kStoop + 12, 0, 0})
        .EulerRotation("Spine", 0.9f, {kStoop + 8, 0, 0});
    clip.EulerRotation("Spine/Head", 0, {kHeadRest, 0, 0})
        .EulerRotation("Spine/Head", 0.35f, {kHeadRest + 10, 0, 0})
        .EulerRotation("Spine/Head", 0.6f, {kHeadRest - 14, 0, 0})
        .EulerRotation("Spine/Head", 0.9f, {kHeadRest - 10, 0, 0});
    clip.Position("", 0, {0, 0, 0}).Position("", 0.35f, {0, 0, -0.1f}).Position("", 0.6f, {0, 0, 0.55f})
        .Position("", 0.9f, {0, 0, 0.5f});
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
