#include "content/clips/PlayerClips.h"

#include "platform/core/Mathf.h"

namespace content {

namespace {

using platform::AnimationClip;
using platform::Vector3;

// Keys on a smooth step so the camera does not jerk at either end.
AnimationClip Sink(const char* name, float from, float to) {
    AnimationClip clip(name, PlayerClips::kTransition, platform::WrapMode::Once);
    constexpr int kKeys = 7;
    for (int i = 0; i < kKeys; ++i) {
        const float t = static_cast<float>(i) / (kKeys - 1);
        const float y = platform::Mathf::SmoothStep(from, to, t);
        clip.Position(PlayerClips::kCrouchRigPath, t * PlayerClips::kTransition, {0, y, 0});
    }
    return clip;
}

}  // namespace

AnimationClip PlayerClips::Crouch() { return Sink("PlayerHukarSig", 0, -kCrouchDrop); }

AnimationClip PlayerClips::Stand() { return Sink("PlayerReserSig", -kCrouchDrop, 0); }

AnimationClip PlayerClips::LandBad(Vector3 headRest) {
    AnimationClip clip("playerLandBad", 0.9f, platform::WrapMode::Once);
    struct Key {
        float time, dip, sway, roll, pitch;
    };
    // The knees give first (dip), the head lolls to one side and back, twice, smaller each time.
    constexpr Key keys[] = {
        {0.00f, 0.00f, 0.00f, 0, 0},     {0.06f, -0.38f, 0.05f, 9, 7},  {0.14f, -0.45f, -0.04f, -6, 10},
        {0.26f, -0.30f, 0.03f, 5, 6},    {0.40f, -0.18f, -0.02f, -3, 3}, {0.55f, -0.09f, 0.015f, 2, 1.5f},
        {0.72f, -0.03f, -0.005f, -1, 0.5f}, {0.90f, 0.00f, 0.00f, 0, 0},
    };
    for (const Key& k : keys) {
        clip.Position("", k.time, headRest + Vector3(k.sway, k.dip, 0));
        clip.EulerRotation("", k.time, {k.pitch, 0, k.roll});
    }
    return clip;
}

}  // namespace content
