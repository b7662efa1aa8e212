#pragma once

#include <string_view>

#include "platform/animation/AnimationClip.h"

namespace content {

// The player rig's clips. The body's animation player plays the crouch and
// stand clips on its child "CrouchRig", which carries the head rig and the
// camera; the head rig's own player plays the bad landing on itself, around
// its resting place `headRest` on the crouch rig.
class PlayerClips {
public:
    static constexpr std::string_view kCrouchRigPath = "CrouchRig";
    static constexpr float kCrouchDrop = 0.7f;
    static constexpr float kTransition = 0.3f;

    // "PlayerHukarSig": the rig sinks kCrouchDrop over kTransition seconds, easing in and out.
    static platform::AnimationClip Crouch();
    // "PlayerReserSig": the way back up.
    static platform::AnimationClip Stand();
    // "playerLandBad": a hard dip with a sideways jolt, then a shaky recovery (0.9 s).
    static platform::AnimationClip LandBad(platform::Vector3 headRest);
};

}  // namespace content
