/*
 * Frees a prop's body on the first touch by the player and plays its fall sound. Start holds the
 * body still and finds or adds the audio source; OnTriggerEnter then does its work once, since
 * nothing here clears isKinematicDisabled again.
 */
#include "noise/NewDecorationScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace noise {

void NewDecorationScript::Start() {
    rb = gameObject().GetComponent<platform::Rigidbody>();
    if (rb) rb->SetKinematic(true);
    audioSource = gameObject().GetComponent<platform::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<platform::AudioSource>();
    // The fall is heard the same wherever the player stands.
    audioSource->spatialBlend = 0;
    audioSource->rolloffMode = platform::AudioRolloffMode::Linear;
    audioSource->minDistance = 1;
    audioSource->maxDistance = 5;
}

void NewDecorationScript::OnTriggerEnter(platform::Collider& other) {
    if (isKinematicDisabled || !other.gameObject().CompareTag("Player")) return;
    if (rb) rb->SetKinematic(false);
    // Set even when there is no body or no sound, so later touches are ignored in that case too.
    isKinematicDisabled = true;
    if (fallSound && audioSource) {
        audioSource->clip = fallSound;
        audioSource->Play();
    }
}

void NewDecorationScript::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("isKinematicDisabled", isKinematicDisabled);
}

}  // namespace noise
