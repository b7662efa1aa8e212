/*
 * Runs a timed scare: OnInteract plays a sound, shows a hidden object at its recorded pose and
 * starts a coroutine that later hides it and removes the bear. Start has to run first, since it
 * records that pose and hides the object. scareSequence holds the pending hide; OnInteract,
 * InstantHideScare and ResetTeddyBear cancel it before going on, so an old timer can't cut a newer
 * scare short.
 */
#include "extra/TeddyBearInteract.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace extra {

using platform::Log;

void TeddyBearInteract::Start() {
    if (scareObject) {
        originalScarePosition = scareObject->transform().position();
        originalScareRotation = scareObject->transform().rotation();
        scareObject->SetActive(false);
    } else {
        Log::Warning(teddyBearName + "：惊吓物体未设置！");
    }
    if (!audioSource) {
        audioSource = gameObject().GetComponent<platform::AudioSource>();
        if (!audioSource && scareSound) Log::Warning(teddyBearName + "：设置了惊吓音效，但没有AudioSource可以播放");
    }
    if (scareObject && !scareAnimation) {
        scareAnimation = scareObject->GetComponent<platform::Animation>();
        if (scareAnimation && !scareAnimationName.empty() && !scareAnimation->GetClip(scareAnimationName))
            Log::Warning(teddyBearName + "：未找到名为 '" + scareAnimationName + "' 的惊吓物体动画片段");
    }
    Log::Info(teddyBearName + " 初始化完成");
}

void TeddyBearInteract::OnInteract() {
    // Set before the event is raised, so a listener of OnTeddyInteracted already finds CanInteract
    // false on a single-use bear.
    hasInteracted = true;
    if (scareSequence) StopCoroutine(scareSequence);
    scareSequence = {};
    StartScare();
    Log::Info(teddyBearName + "：交互完成，触发惊吓效果");
    OnTeddyInteracted.Raise();
    if (!canInteractMultipleTimes && disableAfterInteract) Log::Info(teddyBearName + "：已禁用，无法再次交互");
}

void TeddyBearInteract::StartScare() {
    if (scareSound) {
        if (audioSource) {
            audioSource->PlayOneShot(scareSound, scareSoundVolume);
            Log::Info(teddyBearName + "：播放惊吓音效");
        } else {
            Log::Warning(teddyBearName + "：没有AudioSource，无法播放惊吓音效");
        }
    }
    // The sound has been played by now, but without an object no hide is scheduled, so the bear
    // stays and OnTeddyHidden isn't raised.
    if (!scareObject) {
        Log::Warning(teddyBearName + "：惊吓物体未设置，无法显示惊吓效果");
        return;
    }
    // Back where it was recorded, whatever the last scare's clip did to it.
    scareObject->transform().SetPositionAndRotation(originalScarePosition, originalScareRotation);
    scareObject->SetActive(true);
    Log::Info(teddyBearName + "：惊吓物体已显示");
    PlayScareClip();
    scareSequence = StartCoroutine(HideAfter(scareDisplayDuration));
}

void TeddyBearInteract::PlayScareClip() {
    if (!scareAnimation || scareAnimationName.empty()) return;
    if (!scareAnimation->GetClip(scareAnimationName)) {
        Log::Warning(teddyBearName + "：未找到名为 '" + scareAnimationName + "' 的惊吓物体动画片段");
        return;
    }
    // Stopped first, so a clip still running from an earlier scare starts over.
    scareAnimation->Stop();
    scareAnimation->Play(scareAnimationName);
    Log::Info(teddyBearName + "：播放惊吓物体动画 " + scareAnimationName);
}

platform::Routine TeddyBearInteract::HideAfter(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (scareObject) {
        scareObject->SetActive(false);
        Log::Info(teddyBearName + "：惊吓物体已隐藏");
    }
    // Cleared before the event is raised, so a listener that calls ResetTeddyBear or
    // InstantHideScare doesn't try to stop the very coroutine it is called from.
    scareSequence = {};
    RemoveTeddy(true);
    OnTeddyHidden.Raise();
}

// Destroying is final, whereas a bear that was only deactivated can come back through
// ResetTeddyBear.
void TeddyBearInteract::RemoveTeddy(bool log) {
    if (destroyAfterScare) {
        gameObject().scene().Destroy(gameObject());
        if (log) Log::Info(teddyBearName + "：已销毁");
    } else {
        gameObject().SetActive(false);
        if (log) Log::Info(teddyBearName + "：已隐藏");
    }
}

void TeddyBearInteract::InstantHideScare() {
    if (scareSequence) StopCoroutine(scareSequence);
    scareSequence = {};
    if (scareObject) scareObject->SetActive(false);
    RemoveTeddy(false);
    OnTeddyHidden.Raise();
    Log::Info(teddyBearName + "：立即隐藏惊吓效果");
}

void TeddyBearInteract::ResetTeddyBear() {
    hasInteracted = false;
    if (scareSequence) StopCoroutine(scareSequence);
    scareSequence = {};
    // The pose needs no restoring here, as StartScare sets it before each showing.
    if (scareObject) scareObject->SetActive(false);
    gameObject().SetActive(true);
    Log::Info(teddyBearName + "：已重置");
}

void TeddyBearInteract::ManualTriggerScare() {
    // OnInteract doesn't test CanInteract itself, so the same condition is applied here before
    // calling it.
    if (!hasInteracted || canInteractMultipleTimes) {
        OnInteract();
        return;
    }
    Log::Warning(teddyBearName + "：已经交互过，无法再次触发");
}

}  // namespace extra
