/*
 * Keys a looping stride and a single strike by hand on the pivots of the madman's model. Both
 * build the spine's pitch on the same hunch, so he stays bent whichever clip plays.
 */
#include "content/clips/MadmanClips.h"

namespace content {

using platform::AnimationClip;
using platform::WrapMode;

namespace {

constexpr float kHunch = 12;

}  // namespace

AnimationClip MadmanClips::Walk() {
    AnimationClip clip("Walk", 0.8f, WrapMode::Loop);
    for (float t : {0.0f, 0.4f, 0.8f}) {
        const float s = t == 0.4f ? -1.0f : 1.0f;
        clip.EulerRotation("HipL", t, {34 * s, 0, 0}).EulerRotation("HipR", t, {-34 * s, 0, 0});
        // The blade arm stays half raised; the other swings wide.
        clip.EulerRotation("Spine/ShoulderL", t, {-30 * s, 0, -10}).EulerRotation("Spine/ShoulderR", t, {-35 + 10 * s, 0, 8});
    }
    // The spine dips at each end of the leg swing and rises between, twice a loop; the keys at 0
    // and 0.8 match, so the loop closes without a jump.
    for (float t : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}) {
        const bool low = t == 0.0f || t == 0.4f || t == 0.8f;
        clip.EulerRotation("Spine", t, {kHunch + (low ? 6.0f : 0.0f), low ? 0.0f : 4.0f, 0});
        clip.EulerRotation("Spine/Head", t, {-12, low ? -6.0f : 6.0f, low ? 4.0f : -4.0f});
    }
    return clip;
}

AnimationClip MadmanClips::Attack() {
    AnimationClip clip("attack", 0.6f, WrapMode::Once);
    // Starts and ends at -35, the middle of the blade arm's swing in Walk (-25 to -45).
    clip.EulerRotation("Spine/ShoulderR", 0, {-35, 0, 8})
        .EulerRotation("Spine/ShoulderR", 0.25f, {-165, 0, 10})
        .EulerRotation("Spine/ShoulderR", 0.4f, {-20, 0, -5})
        .EulerRotation("Spine/ShoulderR", 0.6f, {-35, 0, 8});
    clip.EulerRotation("Spine", 0, {kHunch, 0, 0})
        .EulerRotation("Spine", 0.25f, {kHunch - 8, -10, 0})
        .EulerRotation("Spine", 0.4f, {kHunch + 14, 8, 0})
        .EulerRotation("Spine", 0.6f, {kHunch, 0, 0});
    return clip;
}

}  // namespace content
