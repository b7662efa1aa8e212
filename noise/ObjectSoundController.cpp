/*
 * Plays one random clip per landing and raises a static event with the position. OnTriggerStay
 * reports the same contact over and over, so hasTriggered marks it as dealt with until
 * OnTriggerExit clears it, while PlaySoundIfValid applies the time limits.
 */
#include "noise/ObjectSoundController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace noise {

void ObjectSoundController::Start() {
    audioSource = gameObject().GetComponent<platform::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<platform::AudioSource>();
    audioSource->playOnAwake = false;
    audioSource->spatialBlend = 1;
    audioSource->volume = volume;

    // The first collider is the sensing volume; a solid one of its own keeps
    // the object from falling through the floor.
    if (auto* collider = gameObject().GetComponent<platform::Collider>())
        collider->SetTrigger(true);
    else
        platform::Log::Error(gameObject().name() + " 需要碰撞器才能检测落地!");
    if (collisionClips.empty()) platform::Log::Warning("未设置碰撞音效数组，请至少添加一个音频剪辑");
}

void ObjectSoundController::OnTriggerStay(platform::Collider& other) {
    if (!other.gameObject().CompareTag(collisionTag) || hasTriggered) return;
    PlaySoundIfValid();
    // The contact is spent even when PlaySoundIfValid stayed silent, so it is not tried again
    // until a collider with the tag has been left.
    hasTriggered = true;
}

void ObjectSoundController::OnTriggerExit(platform::Collider& other) {
    if (other.gameObject().CompareTag(collisionTag)) hasTriggered = false;
}

void ObjectSoundController::PlaySoundIfValid() {
    if (!audioSource || collisionClips.empty()) return;
    const float now = platform::Time::time();
    // With the cooldown on and set to 20, a sound at 10 sets nextPlayTime to 30: a landing at 29
    // is silent and one at 30 plays. soundInterval holds either way, so at 0.2 a bounce 0.1 after
    // the last sound is dropped.
    if (enableCooldown && now < nextPlayTime) return;
    if (now - lastSoundTime < soundInterval) return;
    const int index = platform::Random::Range(0, static_cast<int>(collisionClips.size()));
    audioSource->clip = collisionClips[static_cast<std::size_t>(index)];
    audioSource->Play();
    if (OnObjectFallenSound.HandlerCount() > 0) OnObjectFallenSound.Raise(transform().position());
    lastSoundTime = now;
    if (enableCooldown) nextPlayTime = now + cooldownDuration;
}

void ObjectSoundController::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("hasTriggered", hasTriggered);
    sink.Field("lastSoundTime", lastSoundTime);
}

}  // namespace noise
