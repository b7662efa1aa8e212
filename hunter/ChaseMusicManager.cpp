/*
 * Fades a looping track in while the target enemy is in ChasingPlayer and out once it leaves that
 * state. Update compares the state with isPlayingChaseMusic, so a start or stop that succeeded
 * isn't repeated on the next frame. One fade runs at a time: StartMusic and StopMusic cancel the
 * old one and begin at the current volume, so a quick reversal makes no jump. Awake has to set
 * musicSource first, as the playing code uses it unchecked.
 */
#include "hunter/ChaseMusicManager.h"

#include "hunter/Crone_AI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace hunter {

void ChaseMusicManager::Awake() {
    if (!musicSource) {
        musicSource = gameObject().GetComponent<platform::AudioSource>();
        if (!musicSource) musicSource = &gameObject().AddComponent<platform::AudioSource>();
    }
    musicSource->loop = true;
    musicSource->playOnAwake = false;
    // Silent to begin with, since the first fade-in starts from whatever volume the source has.
    musicSource->volume = 0;
}

void ChaseMusicManager::Start() {
    if (!targetEnemy && autoFindEnemy) {
        targetEnemy = gameObject().scene().FindObjectOfType<Crone_AI>();
        if (!targetEnemy)
            platform::Log::Warning("ChaseMusicManager: 场景中未找到 Crone_AI 组件！");
        else
            platform::Log::Info("ChaseMusicManager: 自动找到 Crone_AI 组件");
    }
    if (!targetEnemy) platform::Log::Error("ChaseMusicManager: 未指定目标敌人且自动查找失败！请手动分配 Crone_AI 引用。");
}

void ChaseMusicManager::Update() {
    // Without a live target nothing changes here, so music already playing goes on.
    if (!platform::Alive(targetEnemy)) return;
    const bool chasing = targetEnemy->currentState == AIState::ChasingPlayer;
    if (chasing && !isPlayingChaseMusic) StartMusic();
    else if (!chasing && isPlayingChaseMusic) StopMusic();
}

void ChaseMusicManager::OnDestroy() { StopFade(); }

void ChaseMusicManager::StartMusic() {
    if (!chaseMusic) {
        platform::Log::Warning("ChaseMusicManager: 未设置追逐音乐！");
        return;
    }
    StopFade();
    if (musicSource->clip != chaseMusic) musicSource->clip = chaseMusic;
    // A source still sounding from an interrupted fade-out goes on where it was.
    if (!musicSource->isPlaying()) musicSource->Play();
    isPlayingChaseMusic = true;
    fadeSequence = StartCoroutine(Fade(musicSource->volume, maxVolume, fadeDuration, false));
    platform::Log::Info("ChaseMusicManager: 开始播放追逐音乐（淡入）");
}

void ChaseMusicManager::StopMusic() {
    if (!isPlayingChaseMusic) return;
    StopFade();
    isPlayingChaseMusic = false;
    fadeSequence = StartCoroutine(Fade(musicSource->volume, 0, fadeDuration, true));
    platform::Log::Info("ChaseMusicManager: 停止播放追逐音乐（淡出）");
}

void ChaseMusicManager::SetChaseMusic(const platform::AudioClip* newMusic) {
    chaseMusic = newMusic;
    // During a fade-out isPlayingChaseMusic is already false, so the old clip finishes fading and
    // the new one waits for the next StartMusic.
    if (!isPlayingChaseMusic || !musicSource->isPlaying()) return;
    const float volume = musicSource->volume;
    musicSource->Stop();
    musicSource->clip = chaseMusic;
    // The level is carried over, and a fade in progress goes on over the new clip.
    musicSource->volume = volume;
    musicSource->Play();
}

void ChaseMusicManager::StopFade() {
    if (fadeSequence) StopCoroutine(fadeSequence);
    fadeSequence = {};
}

platform::Routine ChaseMusicManager::Fade(float from, float to, float duration, bool stopAtEnd) {
    float elapsed = 0;
    // From 0.4 to 0 over 2 s, the volume is 0.2 after 1 s. A duration of 0 skips the loop and its
    // division and goes straight to the target.
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime();
        musicSource->volume = from + platform::Mathf::Clamp01(elapsed / duration) * (to - from);
        co_await platform::NextFrame();
    }
    musicSource->volume = to;
    fadeSequence = {};
    if (stopAtEnd) musicSource->Stop();
}

void ChaseMusicManager::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("isPlayingChaseMusic", isPlayingChaseMusic);
    sink.Field("musicVolume", musicSource ? musicSource->volume : 0.0f);
}

}  // namespace hunter
