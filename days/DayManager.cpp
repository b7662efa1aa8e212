/*
 * Plays each day as one coroutine, StartDaySequence, which blacks out the screen, fades a title
 * card in and out, runs the wake-up clip while the blackout lifts, then turns on the player and
 * the enemies. It branches to GameOverSequence once currentDay has passed maxDays. Start and
 * EndDayByDeath both lead into it, and the day count goes up in EndDayByDeath, not in the
 * sequence. The blackout image is shared: day start, game over and a death each set its alpha, and
 * BlackoutShowing reads that alpha.
 */
#include "days/DayManager.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSetter.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Image.h"

namespace days {

namespace {

// How the log names the navigation agent component.
constexpr const char* kAgentWord = "NavMeshAgent";
constexpr float kBlackoutShowingAlpha = 0.01f;

void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(platform::Image* image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

}  // namespace

void DayManager::Start() {
    if (blackoutImage) {
        Show(blackoutImage, true);
        SetImageAlpha(blackoutImage, 1);
        blackoutImage->raycastTarget = false;
    }
    SetPlayerUIActive(false);
    Show(gameOverPanel, false);
    Show(playerBody, false);
    Show(wakeUpCamera, false);
    StartCoroutine(StartDaySequence());
}

// Plays the sequence for currentDay as it stands; unless the caller changes the number first, the
// same day starts over.
void DayManager::TriggerNextDay() { StartCoroutine(StartDaySequence()); }

void DayManager::SetPlayerUIActive(bool isActive) {
    for (platform::GameObject* ui : playerUIs) Show(ui, isActive);
}

// Judges by alpha alone, not by whether the object is active. After ShowClearBlackout this stays
// false until FadeInBlackout has raised the alpha past 0.01.
bool DayManager::BlackoutShowing() const {
    return platform::Alive(blackoutImage) && blackoutImage->color.a > kBlackoutShowingAlpha;
}

// Comes before FadeInBlackout in a death: FadeOutBlackout leaves the object inactive, and
// FadeInBlackout changes alpha without activating it.
void DayManager::ShowClearBlackout() {
    if (!platform::Alive(blackoutImage)) return;
    blackoutImage->gameObject().SetActive(true);
    blackoutImage->SetAlpha(0);
}

platform::Routine DayManager::FadeInBlackout(float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime();
        if (platform::Alive(blackoutImage)) blackoutImage->SetAlpha(platform::Mathf::Clamp01(elapsed / duration));
        co_await platform::NextFrame();
    }
    // Also covers a duration of 0, where the loop does not run and the screen goes black at once.
    if (platform::Alive(blackoutImage)) blackoutImage->SetAlpha(1);
}

void DayManager::EndDayByDeath() {
    // Counted before the sequence starts, because StartDaySequence reads currentDay to choose
    // between a day and the game over. With maxDays at 5, a death on day 5 makes it 6, and 6 > 5
    // ends the game.
    currentDay += 1;
    TriggerNextDay();
}

platform::Routine DayManager::StartDaySequence() {
    if (currentDay > maxDays) {
        co_await platform::WaitForRoutine(StartCoroutine(GameOverSequence()));
        co_return;
    }
    if (!difficultyName.empty())
        platform::Log::Info("第" + std::to_string(currentDay) + "天 难度：" + difficultyName);
    SetPlayerUIActive(false);
    Show(wakeUpCamera, true);
    if (blackoutImage) {
        Show(blackoutImage, true);
        SetImageAlpha(blackoutImage, 1);
    }
    co_await platform::WaitForSeconds(1);

    const auto day = static_cast<std::size_t>(currentDay);
    // Days count from 1 and the list from 0, so day 3 shows dayImages[2]. The first test keeps day
    // 0 from indexing before the list; a day past its end, or with a null entry, goes without card
    // and sound.
    if (currentDay >= 1 && dayImages.size() >= day && dayImages[day - 1]) {
        platform::Image* card = dayImages[day - 1];
        Show(card, true);
        SetImageAlpha(card, 0);
        co_await platform::WaitForRoutine(StartCoroutine(FadeImage(card, 0, 1, 0.5f)));
        if (dayAudioSource) dayAudioSource->Play();
        co_await platform::WaitForSeconds(2);
        co_await platform::WaitForRoutine(StartCoroutine(FadeImage(card, 1, 0, 0.5f)));
        Show(card, false);
    }

    SetImageAlpha(blackoutImage, 1);
    // Not waited on: the blackout lifts while the clip below already plays.
    StartCoroutine(FadeOutBlackout());

    if (wakeUpCameraAnim) {
        const std::string& clipName = currentDay == 1   ? wakeUpAnimName1
                                      : currentDay == 2 ? wakeUpAnimName2
                                                        : wakeUpAnimName3Plus;
        // A clip the rig lacks is not played: control then comes at once.
        const platform::AnimationClip* clip = wakeUpCameraAnim->GetClip(clipName);
        if (clip) wakeUpCameraAnim->Play(clipName);
        if (wakeUpAudioSource) wakeUpAudioSource->Play();
        // Control comes two seconds before the clip ends, and the wait at the end of this routine
        // covers the rest: a 5 s clip gives control at 3 s and drops the wake-up camera at 5 s. A
        // clip of 2 s or less gives control at once.
        if (clip && clip->length - 2 > 0) co_await platform::WaitForSeconds(clip->length - 2);
    }

    if (playerBody) {
        Show(playerBody, true);
        if (playerMovementScript) playerMovementScript->SetEnabled(true);
    }
    SetPlayerUIActive(true);
    EnableAllEnemyAIAndNavMesh();

    co_await platform::WaitForSeconds(2);
    Show(wakeUpCamera, false);
}

platform::Routine DayManager::GameOverSequence() {
    SetPlayerUIActive(false);
    if (playerMovementScript) playerMovementScript->SetEnabled(false);
    DisableAllEnemyAIAndNavMesh();

    if (blackoutImage) {
        Show(blackoutImage, true);
        SetImageAlpha(blackoutImage, 0);
        blackoutImage->raycastTarget = true;
        co_await platform::WaitForRoutine(StartCoroutine(FadeImage(blackoutImage, 0, 1, gameOverFadeDuration)));
    }
    // The panel is switched on under the opaque blackout, so the second fade uncovers it; without
    // a blackout image it appears at once.
    Show(gameOverPanel, true);
    if (blackoutImage) {
        co_await platform::WaitForRoutine(StartCoroutine(FadeImage(blackoutImage, 1, 0, gameOverFadeDuration)));
        Show(blackoutImage, false);
    }
    platform::Log::Info("游戏结束 - 第" + std::to_string(currentDay - 1) + "天完成");
}

platform::Routine DayManager::FadeOutBlackout() {
    if (!blackoutImage) co_return;
    float elapsed = 0;
    while (elapsed < blackoutFadeDuration) {
        elapsed += platform::Time::deltaTime();
        SetImageAlpha(blackoutImage, 1 - std::clamp(elapsed / blackoutFadeDuration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    SetImageAlpha(blackoutImage, 0);
    Show(blackoutImage, false);
}

platform::Routine DayManager::FadeImage(platform::Image* img, float fromAlpha, float toAlpha, float duration) {
    if (!img) co_return;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime();
        // Works in both directions: from 1 to 0 over 0.5 s, 0.25 s in gives 1 + (0 - 1) * 0.5 =
        // 0.5. The clamp keeps a long last frame from overshooting toAlpha.
        SetImageAlpha(img, fromAlpha + (toAlpha - fromAlpha) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    SetImageAlpha(img, toAlpha);
}

void DayManager::SetImageAlpha(platform::Image* img, float alpha) {
    if (img) img->SetAlpha(alpha);
}

// Takes the listed enemies first, then, if autoFindDisabledAI is set, searches the scene for
// scripts by class name and lastly for agents. Each step skips what is already enabled, so a
// repeat on a later day neither changes nor logs those.
void DayManager::EnableAllEnemyAIAndNavMesh() {
    for (platform::GameObject* enemy : enemyObjects) {
        if (!platform::Alive(enemy)) continue;
        EnableAIScriptOnObject(*enemy);
        if (enableNavMeshAgent) EnableNavMeshAgentOnObject(*enemy);
    }
    if (!autoFindDisabledAI) return;

    platform::Scene& scene = gameObject().scene();
    for (platform::Behaviour* ai : scene.FindBehavioursByClassName(aiScriptName, true)) {
        platform::GameObject& owner = ai->gameObject();
        if (!ai->enabled()) {
            ai->SetEnabled(true);
            platform::Log::Info("已启用AI脚本：" + owner.name() + " 上的 " + aiScriptName);
        }
        if (!enableNavMeshAgent) continue;
        if (auto* agent = owner.GetComponent<platform::NavMeshAgent>(); agent && !agent->enabled()) {
            agent->SetEnabled(true);
            platform::Log::Info("已启用AI脚本：" + owner.name() + " 上的 " + kAgentWord);
        }
    }
    if (!enableNavMeshAgent) return;
    for (platform::NavMeshAgent* agent : scene.FindObjectsOfType<platform::NavMeshAgent>(true)) {
        if (agent->enabled()) continue;
        agent->SetEnabled(true);
        platform::Log::Info(std::string("已启用") + kAgentWord + "：" + agent->gameObject().name());
    }
}

void DayManager::EnableAIScriptOnObject(platform::GameObject& obj) {
    for (platform::Behaviour* b : obj.GetComponentsInChildren<platform::Behaviour>(true)) {
        if (b->enabled() || b->className() != aiScriptName) continue;
        b->SetEnabled(true);
        platform::Log::Info("已启用 " + obj.name() + " 上的 " + aiScriptName);
    }
}

void DayManager::EnableNavMeshAgentOnObject(platform::GameObject& obj) {
    for (platform::NavMeshAgent* agent : obj.GetComponentsInChildren<platform::NavMeshAgent>(true)) {
        if (agent->enabled()) continue;
        agent->SetEnabled(true);
        platform::Log::Info("已启用 " + obj.name() + " 上的" + kAgentWord);
    }
}

// Mirrors the scene-wide half of EnableAllEnemyAIAndNavMesh, under the same two flags, and passes
// over what is already off.
void DayManager::DisableAllEnemyAIAndNavMesh() {
    if (!autoFindDisabledAI) return;
    platform::Scene& scene = gameObject().scene();
    for (platform::Behaviour* ai : scene.FindBehavioursByClassName(aiScriptName, true)) {
        if (!ai->enabled()) continue;
        ai->SetEnabled(false);
        platform::Log::Info("已禁用AI脚本：" + ai->gameObject().name() + " 上的 " + aiScriptName);
    }
    if (!enableNavMeshAgent) return;
    for (platform::NavMeshAgent* agent : scene.FindObjectsOfType<platform::NavMeshAgent>(true)) {
        if (!agent->enabled()) continue;
        agent->SetEnabled(false);
        platform::Log::Info(std::string("已禁用") + kAgentWord + "：" + agent->gameObject().name());
    }
}

void DayManager::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("currentDay", currentDay);
    sink.Field("maxDays", maxDays);
}

// blackoutFadeDuration is read on every frame of its fade, so a change applies in mid-fade;
// gameOverFadeDuration is passed by value and takes hold at the next FadeImage call.
void DayManager::SettableFields(platform::FieldSetter& setter) {
    setter.Field("currentDay", currentDay);
    setter.Field("maxDays", maxDays);
    setter.Field("blackoutFadeDuration", blackoutFadeDuration);
    setter.Field("gameOverFadeDuration", gameOverFadeDuration);
}

}  // namespace days
