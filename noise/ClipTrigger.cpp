/*
 * Plays a clip when its trigger meets something tagged golv, and destroys its own object after a
 * delay. Awake readies the audio source and starts the countdown, which runs whether or not
 * anything is touched; a touch does not change when the object goes.
 */
#include "noise/ClipTrigger.h"

#include <sstream>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace noise {

void ClipTrigger::Awake() {
    _audioSource = gameObject().GetComponent<platform::AudioSource>();
    if (!_audioSource) _audioSource = &gameObject().AddComponent<platform::AudioSource>();
    _audioSource->loop = false;
    _audioSource->playOnAwake = false;
    _audioSource->volume = soundVolume;

    // Without a trigger collider this only warns; the countdown below still starts.
    auto* collider = gameObject().GetComponent<platform::Collider>();
    if (!collider || !collider->isTrigger())
        platform::Log::Warning("[" + gameObject().name() + "] 碰撞器未开启触发模式(Is Trigger)，请开启后才能检测golv地面！");

    // Corrected before Invoke uses it, so destroyDelay has to be set by the time Awake runs; -5
    // becomes 120, while 0 is kept.
    if (destroyDelay < 0) {
        platform::Log::Warning("销毁延迟时间不能为负数，已重置为默认120秒！");
        destroyDelay = DEFAULT_DESTROY_DELAY;
    }
    Invoke("AutoDestroy", destroyDelay, [this] { AutoDestroy(); });
}

void ClipTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().CompareTag("golv")) return;
    // The clink is the source's own clip, so a second touch while it sounds stays silent.
    if (!collisionSound || !_audioSource || _audioSource->isPlaying()) return;
    _audioSource->clip = collisionSound;
    // Set again so that a soundVolume changed since Awake counts.
    _audioSource->volume = soundVolume;
    _audioSource->Play();
    platform::Log::Info("[" + gameObject().name() + "] 检测到golv标签物体，播放碰撞音效！");
}

void ClipTrigger::AutoDestroy() {
    std::ostringstream seconds;
    seconds << destroyDelay;  // 120, not 120.000000
    platform::Log::Info("[" + gameObject().name() + "] 已达到" + seconds.str() + "秒，执行自动销毁！");
    gameObject().scene().Destroy(gameObject());
}

}  // namespace noise
