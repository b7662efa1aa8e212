#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace platform {
class Animation;
class AudioSource;
class CanvasGroup;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace platform

namespace extra {

// The madman of the extra area: from his release he chases the player over
// the walkable mesh without pause, strikes whenever he is in reach and off
// his cooldown, and the strike that reaches the threshold executes the player
// and returns the game to the main menu. A stuck agent jumps free.
class MadEnemyAI : public platform::Behaviour {
public:
    float chaseSpeed = 5.3f;
    float attackDistance = 2;
    float attackCooldown = 1.5f;
    float attackAnticipationTime = 0.6f;
    float executionAnticipationTime = 0.8f;
    float sceneSwitchDelay = 4;
    int executionThreshold = 5;
    platform::GameObject* attackViewObject = nullptr;
    platform::GameObject* bloodScreenObject = nullptr;
    float bloodScreenDisplayTime = 1;
    float bloodScreenFadeTime = 0.5f;
    std::vector<platform::GameObject*> uiObjectsToHide;
    platform::AudioSource* roarAudioSource = nullptr;
    platform::AudioSource* chaseMusicSource = nullptr;
    platform::AudioSource* slashAudioSource = nullptr;
    platform::Animation* enemyAnimation = nullptr;
    std::string walkAnimName = "Walk";
    std::string attackAnimName = "attack";
    float walkAnimSpeed = 2;
    platform::GameObject* blackoutObject = nullptr;
    platform::GameObject* gameOverObject = nullptr;
    platform::GameObject* playerBodyObject = nullptr;
    platform::Transform* playerTransform = nullptr;
    platform::NavMeshAgent* navAgent = nullptr;

    // Run-time state.
    bool isAttacking = false;
    float lastAttackTime = -999;
    platform::RoutineHandle attackSequence;
    bool hasPlayedInitialAudio = false;
    int attackCount = 0;
    bool isExecuting = false;
    platform::CanvasGroup* bloodScreenGroup = nullptr;
    std::map<platform::GameObject*, bool> uiObjectsInitialState;
    float stuckTimer = 0;

    // Back to a fresh chase with no wounds counted.
    void ResetEnemyState();

    void ExposeFields(platform::FieldSink& sink) const override;

    // Seconds the execution waits between the body vanishing and the blackout.
    static constexpr float EXECUTION_BLACKOUT_DELAY = 0.8f;
    static constexpr float STUCK_SECONDS = 2;

protected:
    void Start() override;
    void Update() override;

private:
    void PlayInitialAudio();
    void SetDestinationToPlayer();
    void PlayClip(const std::string& name);
    void PlayWalk();
    void TryAttack();
    void CheckStuck();
    void JumpFree();
    void HidePlayerBody();
    platform::Routine WoundSequence();
    platform::Routine ExecutionSequence();
    platform::Routine BloodScreenSequence();
};

}  // namespace extra
