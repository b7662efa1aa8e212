/*
 * Plays a fixed sequence on coroutine waits, started once from Start. Start first sets the stage:
 * enemy, wall and player off, the cutscene camera on, and the door's animation and sound source
 * looked up. Cutscene then steps through the door clips, the reveal and the return of the view,
 * and ends by enabling the enemy's script. Missing objects are skipped, so the sequence still
 * reaches its end and the player is given back.
 */
#include "extra/CutsceneController.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace extra {

using platform::Log;

namespace {

void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void CutsceneController::Start() {
    if (enemyObject) {
        enemyObject->SetActive(false);
        if (enemyAI) enemyAI->SetEnabled(false);
    }
    Show(wallObject, false);
    Show(playerObject, false);
    Show(cutsceneCamera, true);

    if (doorObject) {
        // Taken from the door object even if the field was already filled in; the same goes for
        // audioSource below.
        doorAnimation = doorObject->GetComponent<platform::Animation>();
        if (!doorAnimation) Log::Error("门物体上没有Animation组件！");
        audioSource = doorObject->GetComponent<platform::AudioSource>();
        if (!audioSource) {
            audioSource = &doorObject->AddComponent<platform::AudioSource>();
            audioSource->playOnAwake = false;
            // Fully positional, so the sound comes from the door.
            audioSource->spatialBlend = 1;
        }
    } else {
        Log::Error("门物体未指定！");
    }
    StartCoroutine(Cutscene());
}

// With the default delays and door clips of 2 s and 1.5 s, the enemy appears at about 0.5 + 2 + 1
// + 1.5 + 1 = 6 s and the player returns at about 8 s.
platform::Routine CutsceneController::Cutscene() {
    co_await platform::WaitForSeconds(initialDelay);
    if (doorObject && doorAnimation) {
        const float openLength = PlayDoorClip(openDoorAnimationName);
        PlayDoorSound(doorOpenSound);
        co_await platform::WaitForSeconds(openLength + afterDoorOpenDelay);
        const float closeLength = PlayDoorClip(closeDoorAnimationName);
        PlayDoorSound(doorCloseSound);
        co_await platform::WaitForSeconds(closeLength + afterDoorCloseDelay);
    } else {
        co_await platform::WaitForSeconds(afterDoorOpenDelay + afterDoorCloseDelay);
    }

    Show(enemyObject, true);
    Show(wallObject, true);
    Log::Info("敌人和墙面已显示！");
    co_await platform::WaitForSeconds(afterEnemyShowDelay);

    // No wait stands between these steps, so camera, player and enemy script change over together.
    Show(cutsceneCamera, false);
    Show(playerObject, true);
    ReleaseEnemy();
}

float CutsceneController::PlayDoorClip(const std::string& name) {
    if (!doorAnimation) return 0;
    const platform::AnimationClip* clip = doorAnimation->GetClip(name);
    if (!clip) {
        Log::Warning("门物体上没有名为 '" + name + "' 的动画片段！");
        return 0;
    }
    doorAnimation->Play(name);
    return clip->length;
}

void CutsceneController::PlayDoorSound(const platform::AudioClip* clip) {
    if (!clip || !audioSource) return;
    // There is one source for both sounds, so the closing sound cuts off whatever is left of the
    // opening one.
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->volume = soundVolume;
    audioSource->Play();
    Log::Info("播放音效: " + clip->name());
}

void CutsceneController::ReleaseEnemy() {
    if (enemyAI) {
        enemyAI->SetEnabled(true);
        Log::Info("敌人AI已启用！");
        return;
    }
    if (!enemyObject) return;
    // With no enemyAI assigned, the first component that is not the platform's own is taken as the
    // enemy's script; later ones are left as they are.
    for (const auto& component : enemyObject->components()) {
        if (component->isPlatformComponent()) continue;
        component->SetEnabled(true);
        Log::Info("自动启用敌人身上的脚本: " + component->className());
        return;
    }
}

}  // namespace extra
