#include "content/clips/DeathClips.h"

namespace content {

platform::AnimationClip DeathClips::PlayerDie(platform::Vector3 headRest) {
    platform::AnimationClip clip("PlayerDie", 1.6f, platform::WrapMode::Once);
    struct Key {
        float time;
        platform::Vector3 offset;  // from the resting place
        platform::Vector3 euler;   // pitch, yaw, roll
    };
    // The blow snaps the head round, the knees give, the body falls and the head bounces once on the boards.
    const float floor = 0.25f - headRest.y;
    const Key keys[] = {
        {0.00f, {0, 0, 0}, {0, 0, 0}},
        {0.10f, {0.08f, -0.05f, 0}, {8, 25, 12}},
        {0.35f, {0.15f, -0.45f, 0.05f}, {-5, 35, 30}},
        {0.75f, {0.25f, floor + 0.12f, 0.15f}, {-30, 40, 70}},
        {0.90f, {0.27f, floor, 0.17f}, {-38, 42, 84}},
        {1.05f, {0.27f, floor + 0.04f, 0.17f}, {-34, 42, 80}},
        {1.60f, {0.28f, floor, 0.18f}, {-40, 44, 86}},
    };
    for (const Key& k : keys) {
        clip.Position("", k.time, headRest + k.offset);
        clip.EulerRotation("", k.time, k.euler);
    }
    return clip;
}

}  // namespace content
