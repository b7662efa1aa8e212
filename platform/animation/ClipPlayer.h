#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

class Transform;

// The clip machinery shared by the animation player and the animator:
// states by name, playing, cross-fading and the per-frame blend of their
// keyframes onto the transforms below the root passed when a clip starts.
class ClipPlayer {
public:
    // Replaces a state of the same name.
    AnimationState& Add(AnimationClip clip, std::string name);
    AnimationState* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Starts the state at full weight and stops every other one. A state that
    // is already playing goes on from its current time.
    void Play(AnimationState& state, Transform& root);
    // Fades the state in and every other one out over `fadeLength` seconds;
    // a clip whose weight reaches zero stops. Asked again for the state a fade
    // is heading to, or that already plays at full weight, the running fade
    // goes on unchanged.
    void CrossFade(AnimationState& state, Transform& root, float fadeLength);
    void Stop(AnimationState& state);
    void StopAll();
    bool AnyPlaying() const;

    // Advances every playing state by `deltaTime` and writes the blended pose.
    void Step(float deltaTime);

private:
    // Weighted sums of everything the playing clips say about one transform.
    struct Blend {
        Transform* target;
        Vector3 position;
        float positionWeight = 0;
        Quaternion rotation{0, 0, 0, 0};
        float rotationWeight = 0;
        Vector3 scale;
        float scaleWeight = 0;
        bool active = true;
        float activeWeight = 0;  // the heaviest clip decides a flag
    };
    static void Start(AnimationState& state, Transform& root);
    void Advance(AnimationState& state, float deltaTime, float& sampleTime, bool& finished) const;

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Blend> blends_;  // scratch, kept to avoid allocating per frame
};

}  // namespace platform
