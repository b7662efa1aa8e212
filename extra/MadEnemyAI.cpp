/*
 * Drives an enemy that paths towards the player, strikes on a cooldown and, at the threshold
 * count, runs an execution that ends by loading scene 0. Update does the chasing and hands each
 * strike to TryAttack, which starts a coroutine for it; the flags isAttacking and isExecuting, set
 * in those coroutines, hold Update back meanwhile. Start has to find a nav agent first, since
 * Update and the attack code use it without a check. ResetEnemyState stops the coroutines and puts
 * flags, counter and UI back.
 */
#include "extra/MadEnemyAI.h"

#include <algorithm>
#include <string>

#include "extra/PositionText.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"

namespace extra {

using platform::Log;
using platform::Time;
using platform::Vector3;

namespace {

// Null is skipped, so the optional screen objects can stay unassigned.
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

// Runs at his release: the cutscene keeps him disabled until then.
void MadEnemyAI::Start() {
    if (!navAgent) navAgent = gameObject().GetComponent<platform::NavMeshAgent>();
    // Without an agent the component switches itself off, because Update dereferences navAgent
    // unchecked.
    if (!navAgent) {
        Log::Error("【疯子敌人】缺少NavMeshAgent组件，无法追逐玩家！");
        SetEnabled(false);
        return;
    }
    navAgent->speed = chaseSpeed;
    navAgent->stoppingDistance = 0.1f;
    navAgent->autoBraking = true;
    navAgent->acceleration = 8;
    navAgent->updatePosition = true;
    navAgent->updateRotation = true;

    Show(attackViewObject, false);
    if (bloodScreenObject) {
        bloodScreenObject->SetActive(false);
        bloodScreenGroup = bloodScreenObject->GetComponent<platform::CanvasGroup>();
        // The fade works through the group's alpha, so a group is added when the object has none.
        if (!bloodScreenGroup) bloodScreenGroup = &bloodScreenObject->AddComponent<platform::CanvasGroup>();
        bloodScreenGroup->alpha = 0;
    }
    Show(blackoutObject, false);
    Show(gameOverObject, false);

    // Remembers each object's own active flag before an execution hides it, so that
    // ResetEnemyState can restore it: one that was already off stays off after a reset.
    uiObjectsInitialState.clear();
    for (platform::GameObject* ui : uiObjectsToHide) {
        if (!ui) continue;
        uiObjectsInitialState[ui] = ui->activeSelf();
        Log::Info("【疯子敌人】保存UI物体 " + ui->name() + " 初始状态: " + TrueFalse(ui->activeSelf()));
    }

    // The lookup runs just for an unassigned playerTransform, and then it replaces
    // playerBodyObject too. If no player is found, Update returns at once and there is no chase.
    if (!playerTransform) {
        if (platform::GameObject* player = gameObject().scene().FindWithTag("Player")) {
            playerTransform = &player->transform();
            playerBodyObject = player;
        }
    }
    if (!enemyAnimation) enemyAnimation = gameObject().GetComponentInChildren<platform::Animation>();
    if (enemyAnimation)
        if (platform::AnimationState* walk = enemyAnimation->GetState(walkAnimName)) walk->speed = walkAnimSpeed;
    PlayWalk();
    PlayInitialAudio();

    navAgent->SetIsStopped(false);
    navAgent->speed = chaseSpeed;
    SetDestinationToPlayer();
    Log::Info("【疯子敌人】开始全程追逐模式");
}

void MadEnemyAI::PlayInitialAudio() {
    // ResetEnemyState leaves this flag set, so the roar isn't repeated after a reset; only the
    // music is started again.
    if (hasPlayedInitialAudio) return;
    if (roarAudioSource) {
        roarAudioSource->Play();
        Log::Info("【疯子敌人】播放初始怒吼音效");
    }
    if (chaseMusicSource) {
        chaseMusicSource->loop = true;
        chaseMusicSource->Play();
        Log::Info("【疯子敌人】播放追逐音乐");
    }
    hasPlayedInitialAudio = true;
}

void MadEnemyAI::SetDestinationToPlayer() {
    if (navAgent && playerTransform) navAgent->SetDestination(playerTransform->position());
}

void MadEnemyAI::Update() {
    // A player taken out of the scene (behind a camera cut, or gone into the ending) is no one to strike.
    if (!playerTransform || !playerTransform->gameObject().activeInHierarchy() || isExecuting || isAttacking) return;
    // While the game is paused he stands as he stood: a strike begun then would land with the pause panel open.
    if (Time::timeScale() == 0) return;

    // Renewed on each active frame, since the destination is a point and the player moves away
    // from it.
    SetDestinationToPlayer();
    if (navAgent->isStopped()) navAgent->SetIsStopped(false);
    if (navAgent->speed != chaseSpeed) navAgent->speed = chaseSpeed;

    const float distance = Vector3::Distance(transform().position(), playerTransform->position());
    // With the default cooldown, a strike at time 10 holds back the next until 11.5.
    // lastAttackTime starts at -999, so the first strike has no wait.
    if (distance <= attackDistance && Time::time() >= lastAttackTime + attackCooldown) TryAttack();

    CheckStuck();
    // TryAttack may have begun a strike just above, so the flag is read again: PlayWalk would stop
    // the attack clip.
    if (!isAttacking) PlayWalk();
}

void MadEnemyAI::PlayClip(const std::string& name) {
    if (!enemyAnimation) return;
    platform::AnimationState* state = enemyAnimation->GetState(name);
    if (!state) return;
    // A clip that is already running is left alone. Update asks for the walk on each active frame,
    // and a Stop and Play each time would keep it from advancing.
    if (enemyAnimation->IsPlaying() && state->enabled) return;
    enemyAnimation->Stop();
    enemyAnimation->Play(name);
    if (name == walkAnimName) state->speed = walkAnimSpeed;
}

void MadEnemyAI::PlayWalk() {
    PlayClip(walkAnimName);
    // PlayClip returns early while the walk is running, so the speed is written again here to pick
    // up a changed walkAnimSpeed.
    if (enemyAnimation)
        if (platform::AnimationState* walk = enemyAnimation->GetState(walkAnimName)) walk->speed = walkAnimSpeed;
}

void MadEnemyAI::TryAttack() {
    if (isAttacking || isExecuting || Time::time() < lastAttackTime + attackCooldown) return;
    lastAttackTime = Time::time();
    // He stands still for the strike. WoundSequence lets him move again at its end;
    // ExecutionSequence does not.
    navAgent->SetIsStopped(true);

    PlayClip(attackAnimName);
    Log::Info("【疯子敌人】播放攻击动画: " + attackAnimName);
    // This block has to come before attackSequence is started below: StopAllCoroutines ends every
    // coroutine of this behaviour, so run later it would cancel the strike just begun.
    if (bloodScreenObject) {
        // Also cuts short a blood screen still fading from the last strike.
        StopAllCoroutines();
        StartCoroutine(BloodScreenSequence());
    }

    ++attackCount;
    Log::Info("【疯子敌人】攻击计数: " + std::to_string(attackCount) + "/" + std::to_string(executionThreshold));
    if (attackSequence) StopCoroutine(attackSequence);
    // With a threshold of 5, strikes 1 to 4 wound and the fifth executes. Time doesn't lower the
    // count; ResetEnemyState puts it back to 0.
    if (attackCount < executionThreshold) {
        Show(attackViewObject, false);
        attackSequence = StartCoroutine(WoundSequence());
    } else {
        if (attackViewObject) {
            attackViewObject->SetActive(true);
            Log::Info("【疯子敌人】处决攻击：显示攻击视角物体");
        }
        if (chaseMusicSource && chaseMusicSource->isPlaying()) {
            chaseMusicSource->Stop();
            Log::Info("【疯子敌人】停止追逐音乐");
        }
        for (platform::GameObject* ui : uiObjectsToHide) {
            if (!ui) continue;
            ui->SetActive(false);
            Log::Info("【疯子敌人】隐藏UI物体: " + ui->name());
        }
        attackSequence = StartCoroutine(ExecutionSequence());
    }
    Log::Info("【疯子敌人】发动攻击！");
}

// Holds isAttacking for the anticipation time, then resumes the chase. The cooldown counts from
// the start of the strike, so with the defaults of 0.6 s and 1.5 s he chases for about 0.9 s
// before he can strike again.
platform::Routine MadEnemyAI::WoundSequence() {
    isAttacking = true;
    if (slashAudioSource) {
        slashAudioSource->Play();
        Log::Info("【疯子敌人】播放挥砍音效");
    }
    co_await platform::WaitForSeconds(attackAnticipationTime);
    isAttacking = false;
    navAgent->SetIsStopped(false);
    // Cleared on finishing, so the next TryAttack has no ended coroutine to stop.
    attackSequence = {};
    SetDestinationToPlayer();
    PlayWalk();
}

// The waits follow one another, so changing one shifts all later steps. With the defaults the body
// vanishes at 0.8 s, blackout and game-over objects appear at 1.6 s, and the scene loads at 5.6 s.
platform::Routine MadEnemyAI::ExecutionSequence() {
    isAttacking = true;
    isExecuting = true;
    if (slashAudioSource) {
        slashAudioSource->Play();
        Log::Info("【疯子敌人】播放处决挥砍音效");
    }
    co_await platform::WaitForSeconds(executionAnticipationTime);
    HidePlayerBody();
    co_await platform::WaitForSeconds(EXECUTION_BLACKOUT_DELAY);
    if (blackoutObject) {
        blackoutObject->SetActive(true);
        Log::Info("【疯子敌人】处决攻击：显示黑幕物体");
    }
    if (gameOverObject) {
        gameOverObject->SetActive(true);
        Log::Info("【疯子敌人】处决攻击：显示游戏结束物体");
    }
    attackSequence = {};
    isAttacking = false;  // isExecuting stays: he stands over the body until the menu loads
    co_await platform::WaitForSeconds(sceneSwitchDelay);
    Log::Info("【疯子敌人】处决攻击：切换场景到编号0");
    platform::SceneManager::LoadScene(0);
}

void MadEnemyAI::HidePlayerBody() {
    if (!playerBodyObject) return;
    // Only renderers and colliders are switched off; the player object itself stays active.
    for (auto* renderer : playerBodyObject->GetComponentsInChildren<platform::Renderer>(true)) renderer->SetEnabled(false);
    for (auto* collider : playerBodyObject->GetComponentsInChildren<platform::Collider>(true)) collider->SetEnabled(false);
    Log::Info("【疯子敌人】处决攻击：隐藏玩家主体");
}

platform::Routine MadEnemyAI::BloodScreenSequence() {
    // Start fetches or adds the group, so an object assigned later without one ends the routine
    // here.
    if (!bloodScreenObject || !bloodScreenGroup) co_return;
    // Shown afresh at each strike, even over the last one's fading: what starts with its showing (the fade in of
    // reduced flashing) starts again.
    bloodScreenObject->SetActive(false);
    bloodScreenObject->SetActive(true);
    bloodScreenGroup->alpha = 1;
    Log::Info("【疯子敌人】显示血屏");
    co_await platform::WaitForSeconds(bloodScreenDisplayTime);
    float elapsed = 0;
    // With a fade of 0.5 s, alpha is 0.5 after 0.25 s. The clamp keeps a long last frame from
    // taking it below 0, and a fade time of 0 skips the loop and with it the division.
    while (elapsed < bloodScreenFadeTime) {
        elapsed += Time::deltaTime();
        bloodScreenGroup->alpha = 1 - std::clamp(elapsed / bloodScreenFadeTime, 0.0f, 1.0f);
        co_await platform::NextFrame();
    }
    bloodScreenGroup->alpha = 0;
    bloodScreenObject->SetActive(false);
    Log::Info("【疯子敌人】隐藏血屏");
}

void MadEnemyAI::CheckStuck() {
    if (!navAgent || isAttacking) return;
    // Nearly motionless while more than 1 unit of path remains counts as stuck. A frame that fails
    // either test zeroes the timer, so the 2 seconds must be unbroken. The timer is also zeroed
    // after a jump attempt, whether or not he moved.
    if (navAgent->velocity().magnitude() < 0.1f && navAgent->remainingDistance() > 1) {
        stuckTimer += Time::deltaTime();
        if (stuckTimer <= STUCK_SECONDS) return;
        Log::Warning("【疯子敌人】检测到卡住，尝试跳转");
        JumpFree();
    }
    stuckTimer = 0;
}

void MadEnemyAI::JumpFree() {
    const Vector3 here = transform().position();
    Vector3 target;
    float radius;
    std::string prefix;
    if (playerTransform) {
        const Vector3 offset = platform::Random::insideUnitSphere() * 3;
        const Vector3 player = playerTransform->position();
        // Scatters the target in plan by up to 3 units around the player but keeps his own height;
        // SamplePosition then looks for mesh within the radius.
        target = {player.x + offset.x, here.y, player.z + offset.z};
        radius = 3;
        prefix = "【疯子敌人】跳转到玩家附近: ";
    } else {
        const float dx = platform::Random::Range(-5.0f, 5.0f);
        const float dz = platform::Random::Range(-5.0f, 5.0f);
        target = {here.x + dx, here.y, here.z + dz};
        radius = 5;
        prefix = "【疯子敌人】跳转到随机位置: ";
    }
    Vector3 onMesh;
    // With no mesh near the target he stays put, and CheckStuck tries a new random point after
    // another 2 seconds of being stuck.
    if (!platform::NavMesh::SamplePosition(target, onMesh, radius)) return;
    navAgent->Warp(onMesh);
    Log::Info(prefix + PositionText(onMesh));
}

void MadEnemyAI::ResetEnemyState() {
    // Comes first, because a sequence left running would act on the fresh state: an execution
    // would still load scene 0 after its wait.
    StopAllCoroutines();
    attackSequence = {};
    Show(attackViewObject, false);
    if (bloodScreenObject) {
        bloodScreenObject->SetActive(false);
        if (bloodScreenGroup) bloodScreenGroup->alpha = 0;
    }
    for (auto& [ui, wasActive] : uiObjectsInitialState) {
        // Start filled the map earlier, so an object in it may have been destroyed since.
        if (!platform::Alive(ui)) continue;
        ui->SetActive(wasActive);
        Log::Info("【疯子敌人】恢复UI物体 " + ui->name() + " 到初始状态: " + TrueFalse(wasActive));
    }
    isAttacking = false;
    isExecuting = false;
    attackCount = 0;
    // Far enough in the past that he may strike at once if the player is in reach.
    lastAttackTime = -999;
    stuckTimer = 0;
    if (navAgent) {
        navAgent->speed = chaseSpeed;
        navAgent->SetIsStopped(false);
        navAgent->stoppingDistance = 0.1f;
        SetDestinationToPlayer();
    }
    PlayWalk();
    if (!hasPlayedInitialAudio) {
        PlayInitialAudio();
    } else if (chaseMusicSource && !chaseMusicSource->isPlaying()) {
        chaseMusicSource->Play();
    }
    Log::Info("【疯子敌人】状态已重置");
}

void MadEnemyAI::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("attackCount", attackCount);
    sink.Field("isAttacking", isAttacking);
    sink.Field("isExecuting", isExecuting);
    sink.Field("stuckTimer", stuckTimer);
}

}  // namespace extra
