#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Behaviour.h"

namespace platform {

// Player of named clips on an object and its descendants, sampled each frame
// after the timed sequences.
class Animation : public Behaviour {
public:
    // Registers a copy of the clip under its own name (or `name`). The first
    // clip added becomes the default clip when none is set.
    AnimationState& AddClip(AnimationClip clip);
    AnimationState& AddClip(AnimationClip clip, std::string name);
    const AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(player_.states().size()); }
    std::vector<std::string> clipNames() const;

    // Plays the default clip, or the named one; false (and a warning) when
    // there is no such clip. Every other clip stops.
    bool Play();
    bool Play(std::string_view name);
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const { return player_.AnyPlaying(); }
    bool IsPlaying(std::string_view name) const;

    // Per-clip state; nullptr when there is no clip of that name.
    AnimationState* GetState(std::string_view name) const { return player_.Find(name); }
    AnimationState* operator[](std::string_view name) const { return player_.Find(name); }

    // The default clip, played by Play() and, with playAutomatically, when
    // the component is enabled. Points at one of this player's clips.
    const AnimationClip* clip = nullptr;
    bool playAutomatically = true;

    // Engine side.
    void Sample(float deltaTime) { player_.Step(deltaTime); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ClipPlayer player_;
};

}  // namespace platform
