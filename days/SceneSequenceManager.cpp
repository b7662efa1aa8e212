/*
 * Runs the cinematic as one coroutine, PlaySceneSequence, after Start has put cameras, door and
 * black screen in their opening state and started the enemy model's clip. The two fade routines
 * make the cuts by moving the alpha of one shared image, and isFading keeps them from running over
 * each other. With the default fadeSpeed, the fixed waits make up 23.7 of the roughly 25 seconds
 * before scene 0 is loaded.
 */
#include "days/SceneSequenceManager.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace days {

namespace {

void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void Show(platform::Camera* camera, bool on) {
    if (camera) camera->gameObject().SetActive(on);
}

}  // namespace

void SceneSequenceManager::Start() {
    SetupBlackScreen();
    Show(camera1, true);
    Show(camera2, false);
    Show(jumpScareEnemy, false);
    Show(gameOverObject, false);
    if (doorToHide) {
        doorToHide->SetActive(false);
        platform::Log::Info("门物体已隐藏");
    } else {
        platform::Log::Warning("未指定需要隐藏的门物体！");
    }
    // Done before the coroutine starts, because PlaySceneSequence looks at enemyAnimation, which
    // is set here.
    SetupEnemyModelAnimation();
    StartCoroutine(PlaySceneSequence());
}

void SceneSequenceManager::OnDestroy() { StopAllCoroutines(); }

void SceneSequenceManager::SetupBlackScreen() {
    if (!blackScreen) {
        platform::Log::Error("未指定黑幕物体！");
        return;
    }
    blackScreenImage = blackScreen->GetComponent<platform::Image>();
    if (!blackScreenImage) {
        platform::Log::Error("黑幕物体缺少Image组件！");
        // A missing image is added to the same object, clear from the start, so that the fades
        // still have something to drive.
        blackScreenImage = &blackScreen->AddComponent<platform::Image>();
        blackScreenImage->color = platform::Color::clear();
        blackScreenImage->raycastTarget = true;
    }
    blackScreen->SetActive(true);
    SetBlackScreenAlpha(0);
}

void SceneSequenceManager::SetupEnemyModelAnimation() {
    if (!enemyModel) {
        platform::Log::Warning("未指定敌人模型子对象，跳过动画设置");
        return;
    }
    enemyAnimation = enemyModel->GetComponent<platform::Animation>();
    if (!enemyAnimation) {
        platform::Log::Error("敌人模型 '" + enemyModel->name() + "' 上没有Animation组件！");
        return;
    }
    PlayIdleAnimation();
}

// Falls back in order: the clip named idle, the component's default clip, the first clip listed.
// Needs enemyAnimation to be set; SetupEnemyModelAnimation returns before this call when it is
// null.
void SceneSequenceManager::PlayIdleAnimation() {
    if (enemyAnimation->GetClip("idle")) {
        enemyAnimation->Play("idle");
        platform::Log::Info("已开始播放idle动画");
        return;
    }
    platform::Log::Warning("未找到名为 'idle' 的动画剪辑，尝试播放默认动画");
    if (enemyAnimation->clip) {
        enemyAnimation->Play();
        platform::Log::Info("正在播放默认动画: " + enemyAnimation->clip->name);
    } else if (enemyAnimation->GetClipCount() > 0) {
        const std::string first = enemyAnimation->clipNames().front();
        enemyAnimation->Play(first);
        platform::Log::Info("正在播放动画: " + first);
    } else {
        platform::Log::Error("动画组件没有可用的动画剪辑！");
    }
}

// Agent and script go off before the move, so neither steers the enemy away from the spot
// afterwards. Without an enemy or a spawn point nothing is touched.
void SceneSequenceManager::ParkMainEnemy() {
    if (!mainEnemy || !spawnPoint) return;
    if (auto* agent = mainEnemy->GetComponent<platform::NavMeshAgent>()) {
        agent->SetEnabled(false);
        platform::Log::Info("已禁用主敌人的NavMeshAgent");
    } else {
        platform::Log::Warning("主敌人身上未找到NavMeshAgent组件");
    }
    if (!mainEnemyScriptName.empty()) {
        platform::Behaviour* script = nullptr;
        // Runs to the end of the list without a break, so of several live components with this
        // name the last one is switched off.
        for (const auto& component : mainEnemy->components())
            if (!component->destroyed() && component->className() == mainEnemyScriptName) script = component.get();
        if (script) {
            script->SetEnabled(false);
            platform::Log::Info("已禁用主敌人的" + mainEnemyScriptName + "脚本");
        } else {
            platform::Log::Warning("主敌人身上未找到" + mainEnemyScriptName + "脚本");
        }
    }
    mainEnemy->transform().SetPositionAndRotation(spawnPoint->position(), spawnPoint->rotation());
    platform::Log::Info("主敌人已传送到生成点");
}

void SceneSequenceManager::SetBlackScreenAlpha(float alpha) {
    // The fades step past their ends, for instance 0.98 + 0.05 = 1.03; the clamp keeps the image
    // within 0 to 1.
    if (blackScreenImage) blackScreenImage->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

platform::Routine SceneSequenceManager::PlaySceneSequence() {
    ParkMainEnemy();
    if (enemyAnimation && enemyAnimation->IsPlaying()) {
        const std::string playing = enemyAnimation->clip ? enemyAnimation->clip->name : "未知";
        platform::Log::Info("当前正在播放动画: " + playing);
    }

    platform::Log::Info("等待6秒后淡入黑幕...");
    co_await platform::WaitForSeconds(6);
    co_await platform::WaitForRoutine(StartCoroutine(FadeBlackScreenIn(fadeSpeed)));

    // The cameras swap once the fade to black has finished, so the cut itself is hidden, and the
    // black then holds for another 0.7 s.
    Show(camera1, false);
    Show(camera2, true);
    platform::Log::Info("已切换到2号摄像机");
    co_await platform::WaitForSeconds(0.7f);
    co_await platform::WaitForRoutine(StartCoroutine(FadeBlackScreenOut(fadeSpeed)));

    platform::Log::Info("等待8秒后显示惊吓敌人...");
    co_await platform::WaitForSeconds(8);
    Show(jumpScareEnemy, true);
    platform::Log::Info("显示惊吓敌人");
    co_await platform::WaitForSeconds(3);

    // The cut after the scare is three times as fast.
    co_await platform::WaitForRoutine(StartCoroutine(FadeBlackScreenIn(fadeSpeed * 3)));
    co_await platform::WaitForSeconds(1);
    Show(gameOverObject, true);
    platform::Log::Info("显示游戏结束物体");
    co_await platform::WaitForSeconds(5);

    platform::Log::Info("切换到场景0");
    platform::SceneManager::LoadScene(MAIN_MENU_SCENE);
}

// A fade asked for while another runs is skipped, not queued: the caller goes on at once.
platform::Routine SceneSequenceManager::FadeBlackScreenIn(float speed) {
    if (isFading || !blackScreenImage) co_return;
    isFading = true;
    // FadeBlackScreenOut leaves the object inactive, so it has to come back on before its alpha
    // can show.
    Show(blackScreen, true);
    // Starts from the alpha the image has, so the fade takes about (1 - alpha) / speed seconds:
    // from clear, 0.67 s at 1.5 and 0.22 s at the tripled 4.5.
    float alpha = blackScreenImage->color.a;
    while (alpha < 1) {
        alpha += platform::Time::deltaTime() * speed;
        SetBlackScreenAlpha(alpha);
        co_await platform::NextFrame();
    }
    isFading = false;
    platform::Log::Info("黑幕已完全显示");
}

platform::Routine SceneSequenceManager::FadeBlackScreenOut(float speed) {
    if (isFading || !blackScreenImage) co_return;
    isFading = true;
    float alpha = blackScreenImage->color.a;
    while (alpha > 0) {
        alpha -= platform::Time::deltaTime() * speed;
        SetBlackScreenAlpha(alpha);
        co_await platform::NextFrame();
    }
    Show(blackScreen, false);
    isFading = false;
    platform::Log::Info("黑幕已完全隐藏");
}

void SceneSequenceManager::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("isFading", isFading);
    // Reports 0 when there is no image, the same as for a clear screen.
    sink.Field("blackScreenAlpha", blackScreenImage ? blackScreenImage->color.a : 0.0f);
}

}  // namespace days
