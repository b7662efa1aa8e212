#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/WrapMode.h"

namespace platform {

class Transform;

// One clip as a player plays it: its own speed, time, wrap mode and blend
// weight. `enabled` is true while the clip plays (also while it fades out).
class AnimationState {
public:
    explicit AnimationState(AnimationClip clip, std::string stateName);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return clip_; }
    float length() const { return clip_.length; }
    float normalizedTime() const { return clip_.length > 0 ? time / clip_.length : 0; }

    float speed = 1;
    float time = 0;
    bool enabled = false;
    WrapMode wrapMode;
    float weight = 0;

private:
    friend class ClipPlayer;
    std::string name_;
    AnimationClip clip_;
    // Transforms of the clip's tracks, found when the clip starts playing.
    std::vector<Transform*> bindings_;
    float fadeTarget_ = 0;  // 1 for the clip played or faded in, 0 for those fading out
    float fadeRate_ = 0;  // weight per second; 0 when not fading
};

}  // namespace platform
