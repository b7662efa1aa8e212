/*
 * Gives an object named clips to play, keeping the default clip itself and leaving states and
 * blending to a ClipPlayer. Calls by name look up a state in player_ and then start, fade or stop
 * it, with this object's transform as the root for track paths. Enabling registers the component
 * with AnimationSystem, which calls Sample to move time on, so a disabled player keeps its states
 * but stands still.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/internal/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

AnimationState& Animation::AddClip(AnimationClip added) {
    // Copied out first, because the clip is moved in the same call that needs its name.
    std::string name = added.name;
    return AddClip(std::move(added), std::move(name));
}

AnimationState& Animation::AddClip(AnimationClip added, std::string name) {
    // Read before Add, which destroys a state of the same name and with it the clip this pointer
    // may refer to.
    std::string defaultName = clip ? clip->name : std::string();
    AnimationState& state = player_.Add(std::move(added), std::move(name));
    // A replaced clip may have been the default; point at the live copy.
    if (!clip || defaultName == state.name()) clip = &state.clip();
    return state;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    AnimationState* s = player_.Find(name);
    return s ? &s->clip() : nullptr;
}

std::vector<std::string> Animation::clipNames() const {
    std::vector<std::string> names;
    for (const auto& s : player_.states()) names.push_back(s->name());
    return names;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation: " + gameObject().name() + " has no default clip to play");
        return false;
    }
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = player_.Find(name);
    if (!s) {
        Log::Warning("Animation: " + gameObject().name() + " has no clip named '" + std::string(name) + "'");
        return false;
    }
    player_.Play(*s, transform());
    return true;
}

// A fadeLength of zero or less switches at once, as ClipPlayer then falls back to Play.
void Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* s = player_.Find(name);
    if (!s) {
        Log::Warning("Animation: " + gameObject().name() + " has no clip named '" + std::string(name) + "'");
        return;
    }
    player_.CrossFade(*s, transform(), fadeLength);
}

void Animation::Stop() { player_.StopAll(); }

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = player_.Find(name)) player_.Stop(*s);
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = player_.Find(name);
    return s && s->enabled;
}

void Animation::OnEnable() {
    Engine::Current().System<AnimationSystem>().Register(*this);
    // If the default clip was still playing when the component was disabled, it goes on from the
    // time it had reached.
    if (playAutomatically && clip) Play(clip->name);
}

void Animation::OnDisable() { Engine::Current().System<AnimationSystem>().Unregister(*this); }

}  // namespace platform
