/*
 * Moves a trap one way through Idle, Triggered and Released, each step guarded by the state before
 * it. A second Trigger or an early Release therefore returns before any sound, animation or
 * rumble. Release also hands the game object to the scene for destruction, so code that keeps a
 * trap pointer must check it is still alive.
 */
#include "player/BearTrap.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "player/PadRumble.h"

namespace player {

namespace {
// Shared by the traps and counted from 1, so an id of 0 means Awake has not run yet.
int nextTrapId = 1;
}

void BearTrap::Awake() {
    trapId_ = nextTrapId++;
    if (!trapAnimation) trapAnimation = gameObject().GetComponent<platform::Animation>();
    if (!audioSource) {
        audioSource = gameObject().GetComponent<platform::AudioSource>();
        if (!audioSource) audioSource = &gameObject().AddComponent<platform::AudioSource>();
        // Applies to a source found or added here; one assigned beforehand keeps its own settings.
        audioSource->playOnAwake = false;
        audioSource->spatialBlend = 1;
    }
}

void BearTrap::Trigger(platform::GameObject* player) {
    if (CurrentState != TrapState::Idle) return;
    TrappedPlayer = player;
    CurrentState = TrapState::Triggered;
    if (trapAnimation && trapAnimation->GetClip(trapAnimName)) trapAnimation->Play(trapAnimName);
    if (audioSource && trapClipSound) audioSource->PlayOneShot(trapClipSound);
    PadRumble::TrapSnap();
}

void BearTrap::Release() {
    if (CurrentState != TrapState::Triggered) return;
    CurrentState = TrapState::Released;
    if (audioSource && trapReleaseSound) audioSource->PlayOneShot(trapReleaseSound);
    gameObject().scene().Destroy(gameObject(), 1);
}

void BearTrap::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("CurrentState", static_cast<int>(CurrentState));
}

}  // namespace player
