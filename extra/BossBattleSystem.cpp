/*
 * Runs a sword fight by polling: Update follows the sword object's active flag, shows the matching
 * attack control, takes a mouse press and then checks the health. Mouse and on-screen button meet
 * in PerformAttack, which swings, measures the distance and lowers currentBossHealth. That path
 * does not end the fight itself; Update sees the health at zero and calls DefeatBoss. The
 * cooldown, the hit flash and the removal of the blood run as coroutines beside it.
 */
#include "extra/BossBattleSystem.h"

#include <cstdio>
#include <string>

#include "extra/PositionText.h"
#include "items/WorldPresses.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Slider.h"

namespace extra {

using platform::Log;
using platform::Vector3;

namespace {

// Whole numbers without a fraction, as the health reads on the bar.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void Hide(platform::GameObject* o, const char* line) {
    if (!o) return;
    o->SetActive(false);
    Log::Info(line);
}

}  // namespace

void BossBattleSystem::Start() {
    // Overwrites whatever value currentBossHealth was given beforehand, so bossMaxHealth alone
    // sets the length of the fight: 20 means twenty hits.
    currentBossHealth = bossMaxHealth;
    // Without its bar the fight still runs; the player just cannot read the health.
    if (bossHealthSlider) {
        bossHealthSlider->SetMaxValue(bossMaxHealth);
        bossHealthSlider->SetValue(currentBossHealth);
    } else {
        Log::Error("Boss血量滑动条未设置！");
    }
    if (swordObject) isSwordVisible = swordObject->activeSelf();
    RefreshAttackControls();
}

void BossBattleSystem::Update() {
    if (swordObject) {
        isSwordVisible = swordObject->activeSelf();
        RefreshAttackControls();
    }
    // While the game is paused the button works the pause panel, whose buttons act on its release: a press
    // then is no swing.
    if (!useMobileControls && items::PressesReachTheWorld() && platform::Input::GetMouseButtonDown(0)) PerformAttack();
    // Comes after the press, so a killing click ends the fight in the same frame. The
    // isBossDefeated test keeps DefeatBoss from running again while the health stays at zero.
    if (currentBossHealth <= 0 && !isBossDefeated) DefeatBoss();
}

void BossBattleSystem::OnAttackButtonPressed() { PerformAttack(); }

// At most one of the two controls is on, chosen by useMobileControls; both are off without the
// sword or after the defeat.
void BossBattleSystem::RefreshAttackControls() {
    const bool panel = !isBossDefeated && isSwordVisible && !useMobileControls;
    const bool button = !isBossDefeated && isSwordVisible && useMobileControls;
    if (attackUIPanel) attackUIPanel->SetActive(panel);
    if (attackButton) attackButton->SetActive(button);
}

void BossBattleSystem::PerformAttack() {
    // Shared by both input paths, so the on-screen button obeys the same limits as the mouse.
    if (!isSwordVisible || isAttackCooldown || isBossDefeated) return;
    Swing();
    if (audioSource && slashSound) audioSource->PlayOneShot(slashSound);

    if (!bossEnemy || isBossDefeated) {
        Log::Warning("Boss敌人未设置或已被击败！");
    } else if (Vector3::Distance(transform().position(), bossEnemy->transform().position()) <= ATTACK_RANGE) {
        currentBossHealth -= 1;
        if (bossHealthSlider) bossHealthSlider->SetValue(currentBossHealth);
        Log::Info("Boss受到1点伤害，剩余血量：" + Number(currentBossHealth));
        if (audioSource && hurtSound) audioSource->PlayOneShot(hurtSound);
        StartCoroutine(Flash());
    } else {
        Log::Info("攻击挥空 - 距离太远，未命中Boss");
    }
    // Reached on a hit and on a miss alike: a swing into the air costs the same wait.
    StartCoroutine(Cooldown());
}

// Only the look of the attack: when no clip can be played, PerformAttack still goes on to the
// distance test.
void BossBattleSystem::Swing() {
    if (!swordAnimation) {
        Log::Warning("剑的Animation组件未设置！");
        return;
    }
    if (swordAnimation->GetClip(CHOP_CLIP)) {
        swordAnimation->Play(CHOP_CLIP);
        Log::Info("播放剑的'砍'动画");
        return;
    }
    Log::Warning("剑的Animation组件中没有名为'砍'的动画片段！");
    if (swordAnimation->clip) swordAnimation->Play();
}

platform::Routine BossBattleSystem::Cooldown() {
    isAttackCooldown = true;
    co_await platform::WaitForSeconds(attackCooldown);
    isAttackCooldown = false;
}

platform::Routine BossBattleSystem::Flash() {
    auto* renderer = bossEnemy ? bossEnemy->GetComponent<platform::Renderer>() : nullptr;
    if (!renderer) co_return;
    // The colour to restore is read as the flash begins, so one flash must end before the next
    // starts. The default cooldown of 1 s against a flash of 0.1 s keeps them apart.
    const platform::Color original = renderer->material.color;
    renderer->material.color = {1, 1, 1, 1};
    co_await platform::WaitForSeconds(FLASH_SECONDS);
    renderer->material.color = original;
}

void BossBattleSystem::DefeatBoss() {
    isBossDefeated = true;
    if (bossEnemy) bossEnemy->SetActive(false);

    if (bloodTemplate) {
        // The boss was only deactivated above, not destroyed, so its position can still be read.
        const Vector3 at = bossEnemy ? bossEnemy->transform().position() : transform().position();
        platform::GameObject& blood = gameObject().scene().Instantiate(*bloodTemplate, at, {});
        Log::Info("在Boss位置创建血液物体：" + PositionText(at));
        StartCoroutine(ClearBlood(blood));
    } else {
        Log::Warning("血液预制体未设置！");
    }

    Hide(musicObject, "隐藏音乐物体");
    Hide(healthBarObject, "隐藏Boss血量物体");
    Hide(brickObject, "隐藏砖头物体");
    // Update refreshed the controls before the defeat, and refreshes them only when swordObject is
    // set, so they are switched off here too.
    if (attackUIPanel) attackUIPanel->SetActive(false);
    if (attackButton) attackButton->SetActive(false);
    Log::Info("Boss被击败！");
}

platform::Routine BossBattleSystem::ClearBlood(platform::GameObject& blood) {
    co_await platform::WaitForSeconds(BLOOD_SECONDS);
    // The blood may have been destroyed by something else during the wait.
    if (!platform::Alive(&blood)) co_return;
    gameObject().scene().Destroy(blood);
    Log::Info("血液物体在" + Number(BLOOD_SECONDS) + "秒后被清除");
}

void BossBattleSystem::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("currentBossHealth", currentBossHealth);
    sink.Field("isAttackCooldown", isAttackCooldown);
    sink.Field("isBossDefeated", isBossDefeated);
}

}  // namespace extra
