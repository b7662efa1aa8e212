/*
 * Takes a door through two uses, with isEscapeMode telling which one comes next. OnInteract tests
 * the locks and runs FirstStep, which switches from the player to the escape camera; the next call
 * runs OpeningStep, which plays the clip. interactionCount closes the door to further use at two,
 * and ExitDoorView waits for that and for the end of the animation before it gives the player
 * back. ResetDoor returns the state to the beginning.
 */
#include "extra/DoorInteract.h"

#include <cstdio>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace extra {

using platform::Log;

void DoorInteract::Start() {
    if (hintPanel) hintPanel->SetActive(false);
    // An assigned source wins; otherwise the door object's own is used, and without either the
    // door works silently.
    if (!audioSource) audioSource = gameObject().GetComponent<platform::AudioSource>();
    if (!audioSource && (failSound || successSound || doorOpenSound))
        Log::Warning(doorName + "：设置了音效，但门物体上没有AudioSource，无法播放");
    if (!doorAnimation) {
        doorAnimation = gameObject().GetComponent<platform::Animation>();
        if (!doorAnimation) Log::Warning(doorName + "：门物体上没有Animation组件，无法播放开门动画");
    } else if (!doorOpenAnimationName.empty() && !doorAnimation->GetClip(doorOpenAnimationName)) {
        Log::Warning(doorName + "：未找到名为 '" + doorOpenAnimationName + "' 的动画片段");
    }
    Log::Info(doorName + " 门锁状态：" + (CheckAllLocksHidden() ? "全部隐藏（已解锁）" : "存在显示的门锁（已锁定）"));
    Log::Info(doorName + " 初始化完成");
}

// A lock counts as gone when it is inactive, destroyed or null. An empty list means unlocked, with
// a warning.
bool DoorInteract::CheckAllLocksHidden() const {
    if (doorLocks.empty()) {
        Log::Warning(doorName + "：未设置门锁！");
        return true;
    }
    for (const platform::GameObject* lock : doorLocks)
        if (platform::Alive(lock) && lock->activeSelf()) return false;
    return true;
}

void DoorInteract::OnInteract() {
    // Counted first and taken back on a locked try: 0, 1, 0. An unlocked door goes 0, 1 on the
    // first use and 2 on the second, where CanInteract turns false.
    ++interactionCount;
    if (isEscapeMode) {
        // This use is spent even when no clip can be played, so ExitDoorView can still return the
        // player.
        OpeningStep();
        Log::Info(doorName + "：第二次交互完成，播放开门动画");
        return;
    }
    if (!CheckAllLocksHidden()) {
        ShowLockHint();
        PlaySound(failSound, failSoundVolume, "：播放失败音效");
        // A locked try never uses up one of the two uses.
        --interactionCount;
        Log::Info(doorName + "：交互失败，门锁未移除");
        return;
    }
    FirstStep();
    Log::Info(doorName + "：第一次交互完成，显示逃离摄像机");
}

void DoorInteract::FirstStep() {
    isDoorOpen = true;
    isEscapeMode = true;
    PlaySound(successSound, successSoundVolume, "：播放成功音效");
    if (playerObject) {
        playerObject->SetActive(false);
        Log::Info(doorName + "：玩家主体已隐藏");
    } else {
        Log::Warning(doorName + "：玩家主体未设置！");
    }
    if (escapeCameraObject) {
        escapeCameraObject->SetActive(true);
        Log::Info(doorName + "：逃离摄像机已激活");
    } else {
        Log::Warning(doorName + "：逃离摄像机未设置！");
    }
    Log::Info(doorName + "：门已开启，进入逃离模式！等待玩家第二次交互播放开门动画");
    // Raised last, so listeners find the flags set and the view already switched.
    OnDoorOpened.Raise();
}

void DoorInteract::OpeningStep() {
    if (!doorAnimation) {
        Log::Warning(doorName + "：未设置Animation组件，无法播放开门动画");
        return;
    }
    if (doorOpenAnimationName.empty()) {
        Log::Warning(doorName + "：无法播放开门动画，动画名称未设置！");
        return;
    }
    if (doorAnimation->GetClip(doorOpenAnimationName)) {
        // Stops the other clips first so that they do not go on moving the door along with the
        // opening.
        if (stopOtherAnimations) doorAnimation->Stop();
        doorAnimation->Play(doorOpenAnimationName);
        Log::Info(doorName + "：播放开门动画 " + doorOpenAnimationName);
        // Sounds only if the clip was found, so a door that does not move stays silent.
        PlaySound(doorOpenSound, doorOpenSoundVolume, "：播放开门音效");
        return;
    }
    Log::Warning(doorName + "：未找到名为 '" + doorOpenAnimationName + "' 的动画片段，无法播放开门动画");
    ListAvailableAnimations();
}

void DoorInteract::ListAvailableAnimations() const {
    if (!doorAnimation) return;
    std::string line = doorName + "：可用的动画片段：";
    for (const std::string& name : doorAnimation->clipNames()) line += name + ", ";
    Log::Info(line);
}

void DoorInteract::PlaySound(const platform::AudioClip* clip, float volume, const char* line) {
    if (!clip) return;
    if (!audioSource) {
        Log::Warning(doorName + "：没有AudioSource，无法播放音效");
        return;
    }
    audioSource->PlayOneShot(clip, volume);
    Log::Info(doorName + line);
}

void DoorInteract::ShowLockHint() {
    if (!hintPanel) {
        Log::Warning(doorName + "：提示面板未设置！");
        return;
    }
    // The panel is normally hidden at this moment, so hidden children count too.
    if (auto* text = hintPanel->GetComponentInChildren<platform::Text>(true)) text->text = lockHintMessage;
    hintPanel->SetActive(true);
    // A repeated try replaces the running timer; otherwise the earlier one would hide the new hint
    // too soon.
    if (hintSequence) StopCoroutine(hintSequence);
    hintSequence = StartCoroutine(HideHintAfter(hintDisplayDuration));
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", hintDisplayDuration);
    Log::Info(doorName + "：门锁显示中，显示提示信息 " + seconds + " 秒");
}

platform::Routine DoorInteract::HideHintAfter(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (hintPanel) hintPanel->SetActive(false);
    hintSequence = {};
}

void DoorInteract::ForceOpenDoor() {
    // Skipped on an open door, so the player is not hidden and OnDoorOpened is not raised a second
    // time.
    if (!isDoorOpen) FirstStep();
}

// Replays the opening without adding to interactionCount. It needs a counted use, so ForceOpenDoor
// alone does not unlock it.
void DoorInteract::ManualPlayDoorAnimation() {
    if (isEscapeMode && interactionCount >= 1) {
        OpeningStep();
        return;
    }
    Log::Info(doorName + "：尚未进入逃离模式或交互次数不足，无法播放开门动画");
}

// Does not show the locks again: if they are still hidden, the next use succeeds at once.
void DoorInteract::ResetDoor() {
    isDoorOpen = false;
    isEscapeMode = false;
    interactionCount = 0;
    if (hintSequence) StopCoroutine(hintSequence);
    hintSequence = {};
    if (hintPanel) hintPanel->SetActive(false);
    if (playerObject) playerObject->SetActive(true);
    if (escapeCameraObject) escapeCameraObject->SetActive(false);
    gameObject().SetActive(true);
    if (doorAnimation) {
        doorAnimation->Stop();
        if (doorAnimation->clip) {
            // Starts the default clip, rewinds it to 0 and samples it here, so the door takes that
            // clip's first pose during the reset.
            doorAnimation->Play();
            if (platform::AnimationState* pose = doorAnimation->GetState(doorAnimation->clip->name)) pose->time = 0;
            doorAnimation->Sample(0);
        }
    }
    Log::Info(doorName + "：已重置");
}

void DoorInteract::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("interactionCount", interactionCount);
    sink.Field("isEscapeMode", isEscapeMode);
}

}  // namespace extra
