/*
 * Plays two clips on one click: the object's own once, and the enemy's in a loop. Awake finds the
 * object's animation and makes sure there is an audio source; a single flag then makes later
 * clicks do nothing until it is reset.
 */
#include "items/ClickTriggerAnimation.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace items {

namespace {

// False when the component or the clip is missing, which the caller logs. The wrap mode is set
// before Play so that it already governs this run.
bool PlayClip(platform::Animation* animation, const char* clip, platform::WrapMode wrap) {
    if (!animation || !animation->GetClip(clip)) return false;
    if (platform::AnimationState* state = animation->GetState(clip)) state->wrapMode = wrap;
    return animation->Play(clip);
}

}  // namespace

void ClickTriggerAnimation::Awake() {
    _objectAnimation = gameObject().GetComponent<platform::Animation>();
    if (!audioSource) {
        audioSource = &gameObject().AddComponent<platform::AudioSource>();
        audioSource->loop = false;
        audioSource->volume = 1;
        audioSource->playOnAwake = false;
    }
    if (!_objectAnimation) platform::Log::Error("ClickTriggerAnimation: " + gameObject().name() + " 上没有动画组件");
    if (!enemyAnimation) platform::Log::Warning("ClickTriggerAnimation: 请指定敌人的动画组件 (enemyAnimation)");
}

void ClickTriggerAnimation::OnMouseDown() {
    if (isTriggered) return;
    if (clickSound && audioSource) audioSource->PlayOneShot(clickSound);
    if (!PlayClip(_objectAnimation, BEAR_TRAP_ANIM, platform::WrapMode::Once))
        platform::Log::Error("ClickTriggerAnimation: 找不到动画片段 \"Beartrap\"");
    if (!PlayClip(enemyAnimation, ENEMY_LOOK_ANIM, platform::WrapMode::Loop))
        platform::Log::Error("ClickTriggerAnimation: 找不到敌人的动画片段 \"Look\"");
    // Set whether or not the clips were found, so a failed click is not retried either.
    isTriggered = true;
}

void ClickTriggerAnimation::ExposeFields(platform::FieldSink& sink) const { sink.Field("isTriggered", isTriggered); }

}  // namespace items
