#pragma once

#include "platform/animation/AnimationClip.h"

namespace content {

// The capture seen from the player's eyes, played on the head rig around its
// resting place `headRest`.
class DeathClips {
public:
    // "PlayerDie": the head is struck aside, drops to the floor and rolls
    // onto one ear, looking up at whoever stands there (1.6 s).
    static platform::AnimationClip PlayerDie(platform::Vector3 headRest);
};

}  // namespace content
