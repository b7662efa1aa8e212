/*
 * Switches between named states by starting the matching clip in a ClipPlayer, which
 * AnimationSystem advances while the component is enabled.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/internal/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

void Animator::AddState(std::string name, AnimationClip clip) { player_.Add(std::move(clip), std::move(name)); }

void Animator::Play(std::string_view name) {
    AnimationState* s = player_.Find(name);
    if (!s) {
        Log::Warning("Animator: " + gameObject().name() + " has no state named '" + std::string(name) + "'");
        return;
    }
    player_.Play(*s, transform());
    // Stays set after the clip finishes, so it names the last state started, not necessarily one
    // still running.
    current_ = s->name();
}

void Animator::OnEnable() { Engine::Current().System<AnimationSystem>().Register(*this); }

void Animator::OnDisable() { Engine::Current().System<AnimationSystem>().Unregister(*this); }

}  // namespace platform
