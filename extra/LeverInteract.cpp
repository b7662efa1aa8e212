/*
 * Turns one pull of a lever into two animations, a sound and an event. Start fills in components
 * that were not assigned and warns early about clips that cannot be found. OnInteract then starts
 * lever, sound and barrier in turn, and each helper checks its own needs, so a missing part is
 * logged and the others still run. Only hasInteracted is kept between pulls.
 */
#include "extra/LeverInteract.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace extra {

using platform::Log;

namespace {

std::string ClipList(const platform::Animation& animation) {
    std::string list;
    for (const std::string& name : animation.clipNames()) list += name + ", ";
    return list;
}

}  // namespace

void LeverInteract::Start() {
    // An assigned animation is checked for the named clip; one found on the lever itself is
    // checked only when it is played.
    if (!leverAnimation) {
        leverAnimation = gameObject().GetComponent<platform::Animation>();
        if (!leverAnimation) Log::Warning(leverName + "：拉杆物体上没有Animation组件，无法播放拉杆动画");
    } else if (!leverAnimationName.empty() && !leverAnimation->GetClip(leverAnimationName)) {
        Log::Warning(leverName + "：未找到名为 '" + leverAnimationName + "' 的动画片段");
    }
    if (barrierObject && !barrierAnimation) {
        barrierAnimation = barrierObject->GetComponent<platform::Animation>();
        if (!barrierAnimation) Log::Warning(leverName + "：栏杆物体上没有Animation组件");
    }
    // Covers both an assigned barrier animation and one just found on barrierObject.
    if (barrierAnimation && !barrierAnimationName.empty() && !barrierAnimation->GetClip(barrierAnimationName))
        Log::Warning(leverName + "：栏杆未找到名为 '" + barrierAnimationName + "' 的动画片段");
    if (!audioSource) {
        audioSource = gameObject().GetComponent<platform::AudioSource>();
        if (!audioSource && leverSound) Log::Warning(leverName + "：设置了拉杆音效，但没有AudioSource可以播放");
    }
    Log::Info(leverName + " 初始化完成");
}

void LeverInteract::OnInteract() {
    // Set before the event, so listeners already see the lever as pulled. This method does not
    // test the flag itself: a direct call pulls again.
    hasInteracted = true;
    PlayLeverAnimation();
    PlayLeverSound();
    PlayBarrierAnimation();
    Log::Info(leverName + "：交互完成");
    // Raised once the clips have been started, not when they end; a listener that needs the
    // barrier out of the way must wait for it.
    OnLeverPulled.Raise();
    // Only writes the log line; nothing is switched off here.
    if (!canInteractMultipleTimes && disableAfterInteract) Log::Info(leverName + "：已禁用，无法再次交互");
}

void LeverInteract::PlayLeverAnimation() {
    if (!leverAnimation) {
        Log::Warning(leverName + "：拉杆Animation组件未设置！");
    } else if (leverAnimationName.empty()) {
        Log::Warning(leverName + "：无法播放拉杆动画，动画名称未设置！");
    } else if (leverAnimation->GetClip(leverAnimationName)) {
        // With this flag off, clips that are already running are not stopped explicitly before the
        // new one plays.
        if (stopOtherLeverAnimations) leverAnimation->Stop();
        leverAnimation->Play(leverAnimationName);
        Log::Info(leverName + "：播放拉杆动画 " + leverAnimationName);
    } else {
        Log::Warning(leverName + "：未找到名为 '" + leverAnimationName + "' 的动画片段");
        // Lists the clips that do exist, so a misspelt name can be compared with them in the log.
        Log::Info(leverName + "：可用的动画片段：" + ClipList(*leverAnimation));
    }
}

void LeverInteract::PlayBarrierAnimation() {
    if (!barrierAnimation) {
        Log::Warning(leverName + "：栏杆Animation组件未设置！");
    } else if (barrierAnimationName.empty()) {
        Log::Warning(leverName + "：无法播放栏杆动画，栏杆动画名称未设置！");
    } else if (barrierAnimation->GetClip(barrierAnimationName)) {
        if (stopOtherBarrierAnimations) barrierAnimation->Stop();
        barrierAnimation->Play(barrierAnimationName);
        Log::Info(leverName + "：播放栏杆动画 " + barrierAnimationName);
    } else {
        Log::Warning(leverName + "：栏杆未找到名为 '" + barrierAnimationName + "' 的动画片段");
        Log::Info(leverName + "：栏杆可用的动画片段：" + ClipList(*barrierAnimation));
    }
}

void LeverInteract::PlayLeverSound() {
    if (!leverSound) return;
    if (!audioSource) {
        Log::Warning(leverName + "：没有AudioSource，无法播放拉杆音效");
        return;
    }
    audioSource->PlayOneShot(leverSound, leverSoundVolume);
    Log::Info(leverName + "：播放拉杆音效");
}

void LeverInteract::ResetLever() {
    // Clears the flag only: lever and barrier keep the pose they were left in.
    hasInteracted = false;
    Log::Info(leverName + "：已重置");
}

// Shows the pull without its consequences: hasInteracted stays as it was and OnLeverPulled is not
// raised.
void LeverInteract::ManualPlayAnimations() {
    PlayLeverAnimation();
    PlayBarrierAnimation();
    PlayLeverSound();
}

void LeverInteract::ListAvailableLeverAnimations() const {
    if (leverAnimation) Log::Info(leverName + "：可用的拉杆动画片段：" + ClipList(*leverAnimation));
}

void LeverInteract::ListAvailableBarrierAnimations() const {
    if (barrierAnimation) Log::Info(leverName + "：可用的栏杆动画片段：" + ClipList(*barrierAnimation));
}

}  // namespace extra
