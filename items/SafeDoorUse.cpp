/*
 * Opens a safe door while its key is shown, or refuses with a sound and a timed message. A use
 * goes to Open or RefuseLocked by the key's state at that moment; the key itself is left as it
 * was. Nothing here sets isDoorOpened back, so later uses end at once.
 */
#include "items/SafeDoorUse.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace items {

namespace {

constexpr const char* kOpenClip = "safeDoorOpen";
constexpr float kLockMessageSeconds = 3;

}  // namespace

void SafeDoorUse::Awake() {
    if (!doorAnimation) doorAnimation = gameObject().GetComponent<platform::Animation>();
}

void SafeDoorUse::OnInteract() {
    if (isDoorOpened) return;
    // The key's own flag only: a hand object under an inactive parent still opens it.
    if (platform::Alive(keyItem) && keyItem->activeSelf())
        Open();
    else
        RefuseLocked();
}

void SafeDoorUse::Open() {
    // Set before the clip is looked up: a door without its animation still counts as opened and
    // stops being usable.
    isDoorOpened = true;
    if (doorAnimation && doorAnimation->GetClip(kOpenClip))
        doorAnimation->Play(kOpenClip);
    else
        platform::Log::Warning("SafeDoorUse: " + gameObject().name() + " 缺少动画组件或 \"safeDoorOpen\" 动画片段");
    if (openDoorAudio) platform::AudioSource::PlayClipAtPoint(openDoorAudio, transform().position());
}

void SafeDoorUse::RefuseLocked() {
    if (lockDoorAudio) platform::AudioSource::PlayClipAtPoint(lockDoorAudio, transform().position());
    if (!platform::Alive(lockMessage)) return;
    lockMessage->SetActive(true);
    // The message object is checked again when the delay ends, as it may have been destroyed in
    // the meantime.
    Invoke("HideLockMessage", kLockMessageSeconds, [this] {
        if (platform::Alive(lockMessage)) lockMessage->SetActive(false);
    });
}

void SafeDoorUse::ExposeFields(platform::FieldSink& sink) const { sink.Field("isDoorOpened", isDoorOpened); }

}  // namespace items
