/*
 * Rings, swings and reports a bell when a collider with the player's tag enters it. Awake picks
 * the audio source and either an Animator or an Animation; OnTriggerEnter checks tag, cooldown and
 * sound, then plays, animates and raises OnBellSound in that order. A missing animation is only
 * logged and stops neither the sound nor the event.
 */
#include "noise/SoundBell.h"

#include <cstdio>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace noise {

namespace {

// snprintf cuts the text to fit the buffer; 1, 2.5 and -3 read (1.00, 2.50, -3.00).
std::string FormatPosition(platform::Vector3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

void SoundBell::Awake() {
    bellTrigger = gameObject().GetComponent<platform::Collider>();
    if (bellTrigger) bellTrigger->SetTrigger(true);

    // The assigned source wins over the object's own, and one is added only when both are missing,
    // so audioSource is set from here on.
    audioSource = customAudioSource;
    if (!audioSource) audioSource = gameObject().GetComponent<platform::AudioSource>();
    if (!audioSource) {
        audioSource = &gameObject().AddComponent<platform::AudioSource>();
        platform::Log::Warning("未指定音频源，已自动添加组件");
    }
    audioSource->playOnAwake = false;
    audioSource->spatialBlend = 1;
    audioSource->dopplerLevel = 0;

    SetUpAnimation();
}

void SoundBell::SetUpAnimation() {
    if (!bellAnimationObject) {
        bellAnimationObject = &gameObject();
        platform::Log::Warning("未指定铃铛动画对象，使用自身对象");
    }
    const std::string& objectName = bellAnimationObject->name();
    // An Animator wins: animationComponent is then left unset and PlayBellAnimation uses the
    // Animator.
    animatorComponent = bellAnimationObject->GetComponent<platform::Animator>();
    if (animatorComponent) {
        if (!animationName.empty() && !animatorComponent->HasState(animationName))
            platform::Log::Error(objectName + " 的动画控制器中没有名为'" + animationName + "'的状态!");
        return;
    }
    animationComponent = bellAnimationObject->GetComponent<platform::Animation>();
    if (!animationComponent)
        platform::Log::Error(objectName + " 既没有动画控制器也没有动画组件!");
    else if (!animationName.empty() && !animationComponent->GetClip(animationName))
        platform::Log::Error(objectName + " 中没有名为'" + animationName + "'的动画剪辑!");
}

void SoundBell::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().CompareTag(playerTag)) return;
    const float now = platform::Time::time();
    // The cooldown must be exceeded, not just reached: at 0.5, a ring at 10 mutes a touch at 10.5.
    // Ignored touches leave lastTriggerTime alone, so they do not lengthen the wait.
    if (now - lastTriggerTime <= cooldown || !bellSound || !audioSource) return;
    lastTriggerTime = now;
    PlayBellSound();
    PlayBellAnimation();
    NotifyEnemiesOfSound();
}

void SoundBell::PlayBellSound() {
    audioSource->clip = bellSound;
    audioSource->volume = volume;
    audioSource->pitch = pitch;
    audioSource->Play();
}

void SoundBell::PlayBellAnimation() {
    if (animationName.empty()) return;
    if (animatorComponent) {
        animatorComponent->Play(animationName);
    } else if (animationComponent) {
        platform::AnimationState* state = animationComponent->GetState(animationName);
        if (!state) return;
        // Stopped and rewound so that a ring during a swing starts it over.
        animationComponent->Stop();
        state->time = 0;
        animationComponent->Play(animationName);
    }
}

void SoundBell::NotifyEnemiesOfSound() {
    if (OnBellSound.HandlerCount() == 0) return;
    const platform::Vector3 position = transform().position();
    OnBellSound.Raise(position);
    platform::Log::Info("铃声已通知敌人，位置: " + FormatPosition(position));
}

void SoundBell::ExposeFields(platform::FieldSink& sink) const { sink.Field("lastTriggerTime", lastTriggerTime); }

}  // namespace noise
