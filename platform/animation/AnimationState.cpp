/*
 * Sets up one playable state, reading the clip's wrap mode before the clip is moved in.
 */
#include "platform/animation/AnimationState.h"

namespace platform {

AnimationState::AnimationState(AnimationClip clip, std::string stateName)
    : wrapMode(clip.wrapMode), name_(std::move(stateName)), clip_(std::move(clip)) {}

}  // namespace platform
