/*
 * Runs a death from the capture to the end of the day. Die does what must happen at once, such as
 * the blood image, the dropped item and the movement script going off, then starts
 * DeathTransition. That coroutine waits, fades to black, puts doors, enemies and player back, and
 * last hands over to the DayManager. The DayManager also supplies the blackout, the body and the
 * spawn point, so without one no death takes place. EnableAllEnemyAI is the counterpart that
 * switches the enemies' scripts on again.
 */
#include "player/PlayerDeath.h"

#include "player/BearTrapManager.h"

#include <algorithm>
#include <string>

#include "days/DayManager.h"
#include "items/DoorController.h"
#include "items/ItemPickupSystem.h"
#include "platform/animation/Animation.h"
#include "platform/core/FieldSetter.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Image.h"
#include "player/PadRumble.h"

namespace player {

using platform::Log;

namespace {

void ShowImage(platform::Image* image, float alpha) {
    if (!platform::Alive(image)) return;
    image->gameObject().SetActive(true);
    image->SetAlpha(alpha);
}

}  // namespace

void PlayerDeath::OnEnable() { debugKillPlayer = false; }

void PlayerDeath::Update() {
    // A kill asked for during a blackout is kept, since the flag stays set until Die gets past its
    // own blackout check.
    if (debugKillPlayer && !BlackoutShowing()) Die();
}

bool PlayerDeath::BlackoutShowing() const { return platform::Alive(dayManager) && dayManager->BlackoutShowing(); }

void PlayerDeath::Die() {
    // A wake-up, another death or the game over is on screen.
    if (BlackoutShowing()) return;
    // Cleared before the manager check, so that a missing DayManager is logged once and not in
    // every frame.
    debugKillPlayer = false;
    if (!platform::Alive(dayManager)) {
        Log::Error("【玩家死亡】未赋值 DayManager，无法进入下一天！");
        return;
    }
    dayManager->ShowClearBlackout();
    PadRumble::Capture();
    // The second death mode leaves out both the blood image and the camera animation; the waits
    // and the resets stay the same.
    if (!useSecondDeathMode) ShowImage(bloodScreenImage, 1);
    DropHeldItem();
    dayManager->SetPlayerUIActive(false);
    if (platform::Alive(dayManager->playerMovementScript)) dayManager->playerMovementScript->SetEnabled(false);
    if (!useSecondDeathMode && platform::Alive(playerCameraAnim)) playerCameraAnim->Play(deathAnimName);
    StartCoroutine(DeathTransition());
}

void PlayerDeath::DropHeldItem() {
    // The component is looked up on this object when none was assigned, and the result is kept for
    // later deaths.
    if (!platform::Alive(itemPickupSystem)) itemPickupSystem = gameObject().GetComponent<items::ItemPickupSystem>();
    if (!itemPickupSystem) {
        Log::Warning("【玩家死亡】未找到ItemPickupSystem组件，无法自动丢弃物品");
        return;
    }
    if (!itemPickupSystem->IsHoldingItem()) {
        Log::Info("【玩家死亡】玩家未持有任何物品，无需丢弃");
        return;
    }
    Log::Info("【玩家死亡】自动丢弃持有的物品: " + itemPickupSystem->HeldItemTag());
    itemPickupSystem->OnDropButtonClick();
    itemPickupSystem->UpdateDropButton(false);
    itemPickupSystem->UpdatePCDropIcon(false);
}

// With the blackout image present, the resets begin about 2 + 1.5 = 3.5 seconds after the capture.
platform::Routine PlayerDeath::DeathTransition() {
    co_await platform::WaitForSeconds(deathShowSeconds);
    // The manager may have gone during the wait, and the steps below use it.
    if (!platform::Alive(dayManager)) co_return;
    // Waiting for the fade to end keeps the doors, enemies and player from visibly jumping into
    // place. Without an image the resets follow straight away.
    if (platform::Alive(dayManager->blackoutImage))
        co_await platform::WaitForRoutine(StartCoroutine(dayManager->FadeInBlackout(fadeToBlackSeconds)));
    if (platform::Alive(bloodScreenImage)) bloodScreenImage->gameObject().SetActive(false);
    CloseOpenDoors();
    ResetEnemies();
    ResetPlayer();
    // Comes last, so that the day ends with the house already put back.
    dayManager->EndDayByDeath();
}

void PlayerDeath::CloseOpenDoors() {
    if (!closeAllDoorsOnDeath) return;
    int closed = 0;
    for (items::DoorController* door : gameObject().scene().FindObjectsOfType<items::DoorController>()) {
        // A door in mid-swing is left to finish; it may refuse a second order anyway.
        if (!door->gameObject().activeInHierarchy() || !door->IsOpen() || door->IsDoorMoving()) continue;
        door->CloseDoor();
        Log::Info("【玩家死亡】关闭门: " + door->gameObject().name());
        ++closed;
    }
    Log::Info("【玩家死亡】共关闭了 " + std::to_string(closed) + " 扇门");
}

void PlayerDeath::ResetEnemies() {
    if (enemyTransforms.empty() || enemyAIScripts.empty() || enemySpawnPoints.empty()) {
        Log::Warning("【玩家死亡】敌人系统数组未完全配置，跳过敌人重置");
        return;
    }
    // The three lists belong together by index, so the shortest one sets the limit: with 3
    // enemies, 3 scripts and 2 spawn points n is 2, and the third enemy is only named in the
    // warning below, neither moved nor switched off.
    const std::size_t n = std::min({enemyTransforms.size(), enemyAIScripts.size(), enemySpawnPoints.size()});
    for (std::size_t i = 0; i < n; ++i) {
        platform::Transform* enemy = enemyTransforms[i];
        platform::Transform* spawn = enemySpawnPoints[i];
        if (enemy && spawn) {
            auto* agent = enemy->gameObject().GetComponent<platform::NavMeshAgent>();
            // The agent goes off first so that it does not pull the enemy back onto its old path.
            if (agent) agent->SetEnabled(false);
            enemy->SetPositionAndRotation(spawn->position(), spawn->rotation());
            Log::Info("【玩家死亡】敌人 " + enemy->gameObject().name() +
                      (agent ? " 已传送到出生点，导航组件已禁用（不再恢复）" : " 已传送到出生点（无导航组件）"));
        }
        // The script goes off even when the enemy or its spawn point is missing and nothing was
        // moved.
        if (platform::Behaviour* ai = enemyAIScripts[i]; platform::Alive(ai)) {
            ai->SetEnabled(false);
            Log::Info("【玩家死亡】敌人AI脚本 " + ai->className() + " 已禁用");
        }
    }
    for (std::size_t i = n; i < enemyTransforms.size(); ++i)
        if (enemyTransforms[i])
            Log::Warning("【玩家死亡】敌人 " + enemyTransforms[i]->gameObject().name() + " 没有对应的AI脚本或出生点");
}

void PlayerDeath::ResetPlayer() {
    platform::GameObject* body = dayManager->playerBody;
    platform::Transform* spawn = dayManager->spawnPoint;
    // Without a body or a spawn point nothing below happens, the release from a trap included.
    if (!platform::Alive(body) || !spawn) return;
    if (playerCameraTransform) {
        playerCameraTransform->SetLocalRotation(platform::Quaternion::identity());
        playerCameraTransform->SetLocalPosition(cameraLocalPositionAfterDeath);
    }
    if (playerBodyTransform) playerBodyTransform->SetRotation(platform::Quaternion::Euler(bodyEulerAfterDeath));
    body->transform().SetPosition(spawn->position());
    // The body is left switched off; nothing in this class switches it on again.
    body->SetActive(false);
    // Taken while caught in a trap: the new day starts with the legs free, wherever the shut trap lies.
    // Left caught, the player would wake unable to walk, the trap out of sight in another room.
    if (auto* traps = gameObject().scene().FindObjectOfType<BearTrapManager>(); traps && traps->isPlayerTrapped) {
        traps->SetEnabled(false);
        traps->SetEnabled(true);
    }
}

// Covers the whole script list, not just the part with matching enemies and spawn points.
// Navigation agents are only reported, so one switched off by ResetEnemies is still off after
// this.
void PlayerDeath::EnableAllEnemyAI() {
    for (std::size_t i = 0; i < enemyAIScripts.size(); ++i) {
        platform::Behaviour* ai = enemyAIScripts[i];
        if (!platform::Alive(ai)) continue;
        ai->SetEnabled(true);
        Log::Info("【玩家死亡】敌人AI脚本 " + ai->className() + " 已重新启用");
        if (i >= enemyTransforms.size() || !enemyTransforms[i]) continue;
        auto* agent = enemyTransforms[i]->gameObject().GetComponent<platform::NavMeshAgent>();
        if (agent && !agent->enabled())
            Log::Info("【玩家死亡】敌人 " + enemyTransforms[i]->gameObject().name() + " 的导航组件保持禁用状态（不再恢复）");
    }
}

void PlayerDeath::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("useSecondDeathMode", useSecondDeathMode);
    sink.Field("debugKillPlayer", debugKillPlayer);
}

void PlayerDeath::SettableFields(platform::FieldSetter& setter) {
    // Setting this from outside brings about a death at the next Update without a blackout.
    setter.Field("debugKillPlayer", debugKillPlayer);
    setter.Field("useSecondDeathMode", useSecondDeathMode);
    setter.Field("closeAllDoorsOnDeath", closeAllDoorsOnDeath);
}

}  // namespace player
