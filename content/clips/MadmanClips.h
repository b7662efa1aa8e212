#pragma once

#include "platform/animation/AnimationClip.h"

namespace content {

// The madman's clips, on the pivots of MadmanModel, under the names his
// behaviour plays them by.
class MadmanClips {
public:
    static platform::AnimationClip Walk();    // "Walk", loops: a loping run, arms flailing
    static platform::AnimationClip Attack();  // "attack", once: the blade raised and brought down
};

}  // namespace content
