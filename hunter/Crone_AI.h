#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hunter/AIState.h"
#include "hunter/CaptureClue.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

namespace platform {
class Animation;
class AnimationClip;
class AudioClip;
class AudioSource;
class GameObject;
class LookAtConstraint;
class NavMeshAgent;
class Transform;
struct Prefab;
}  // namespace platform

namespace days {
class DayManager;
}
namespace items {
class DoorController;
}
namespace player {
class PlayerDeath;
class PlayerMovement;
}  // namespace player

namespace hunter {

// The house's hunting enemy: patrols the walkable mesh, hears the house's
// noises wherever they are, looks for the player through a view cone and a
// line of sight, chases, waits at closed doors and opens them, and catches
// the player with a normal or a crouch attack.
class Crone_AI : public platform::Behaviour {
public:
    using AIState = hunter::AIState;

    AIState currentState = AIState::Patrolling;

    // Patrol.
    std::vector<platform::Transform*> patrolPoints;
    float waitTimeAtPoint = 3;
    bool allowSamePoint = false;
    int lastPatrolIndex = -1;

    // Model and clips; the clips are played by name on the model's animation player.
    platform::Transform* enemyModel = nullptr;
    const platform::AnimationClip* moveAnimation = nullptr;
    const platform::AnimationClip* runAnimation = nullptr;  // in a chase, when set
    const platform::AnimationClip* idleAnimation = nullptr;
    const platform::AnimationClip* alertIdleAnimation = nullptr;
    const platform::AnimationClip* attackAnimation = nullptr;
    const platform::AnimationClip* crouchAttackAnimation = nullptr;

    float moveSpeed = 2.3f;
    float chaseSpeed = 4.3f;
    float animationCrossFadeTime = 0.2f;
    float defaultMoveAnimSpeed = 1;
    float chaseMoveAnimSpeed = 2;
    float currentMoveAnimSpeed = 0;

    // Doors.
    platform::GameObject* doorRayOrigin = nullptr;
    float doorDetectionDistance = 3;
    int doorLayer = 0;
    float doorOpenWaitTime = 1.5f;

    // Footsteps.
    std::string groundTag = "Golv";
    std::vector<const platform::AudioClip*> footstepClips;
    platform::AudioSource* footstepSource = nullptr;
    float minStepInterval = 0.3f;
    float maxStepInterval = 0.8f;
    float currentStepInterval = 0;

    float alertIdleDuration = 5;

    // Voice.
    std::vector<const platform::AudioClip*> voiceClips;
    platform::AudioSource* voiceSource = nullptr;

    // Traps laid after an alert.
    std::vector<platform::Transform*> trapSpawnPoints;
    const platform::Prefab* trapTemplate = nullptr;
    float trapSpawnDelayAfterAlert = 10;
    platform::RoutineHandle trapSpawnSequence;

    std::vector<platform::Behaviour*> otherEnemies;
    platform::LookAtConstraint* headLookAtConstraint = nullptr;

    // Sight.
    platform::Transform* playerTransform = nullptr;
    platform::Transform* playerHeadTransform = nullptr;
    platform::Transform* enemyEyeTransform = nullptr;
    float detectionRange = 20;
    float detectionAngle = 150;

    // Attacks.
    float attackRange = 3.5f;
    float stairSlopeAttackRange = 2.5f;
    float crouchAttackRange = 12;
    float loseTargetTime = 6;
    const platform::AudioClip* attackSound1 = nullptr;
    const platform::AudioClip* attackSound2 = nullptr;
    const platform::AudioClip* hitSound = nullptr;
    const platform::AudioClip* detectPlayerSound = nullptr;
    platform::AudioSource* attackAudioSource = nullptr;
    platform::AudioSource* detectSoundSource = nullptr;
    float attackAnimationWaitTime = 0.6f;
    float attackCooldownAfterDeath = 5;
    const platform::AudioClip* crouchAttackSound = nullptr;
    platform::AudioSource* crouchAttackAudioSource = nullptr;
    float crouchAttackAnimationWaitTime = 0.6f;
    float crouchAttackCooldownAfterDeath = 5;
    platform::Behaviour* playerMovementScript = nullptr;
    player::PlayerDeath* playerDeath = nullptr;
    std::vector<platform::GameObject*> uiObjectsToHide;
    platform::GameObject* attackScreenEffect = nullptr;

    // Run-time state.
    player::PlayerMovement* playerMovement = nullptr;
    platform::Vector3 soundSourcePosition;
    bool isChaseLocked = false;
    float chaseLockTimer = 0;
    static constexpr float CHASE_LOCK_DURATION = 0.5f;
    bool isOpeningDoor = false;
    items::DoorController* targetDoor = nullptr;
    float doorOpenTimer = 0;
    platform::NavMeshAgent* agent = nullptr;
    platform::Animation* animator = nullptr;
    float stateTimer = 0;
    bool isWaiting = false;
    float footstepTimer = 0;
    bool isTemporarilyIdle = false;
    bool isPerformingAction = false;
    days::DayManager* dayManager = nullptr;
    bool isPatrolInitialized = false;
    bool canHearSound = true;
    // What led her to the player on this hunt, for telling a capture afterwards.
    CaptureClue captureClue;
    // Her strikes so far, spared or not, and what led her to the last one: a new round clears the hunt's
    // clue, so those who tell a capture afterwards read these.
    int captureCount = 0;
    CaptureClue lastCaptureClue;
    // Training: a strike takes no one; she goes back to her round and leaves the player be for a while.
    bool sparesPlayer = false;
    float spareGraceSeconds = 5;
    float spareGraceTimer = 0;
    // Noises farther than this from her go unheard; 0 hears the whole house.
    float hearingRange = 0;
    float losePlayerTimer = 0;
    platform::RoutineHandle attackSequence;
    float currentAttackRange = 3.5f;
    bool isOnStairOrSlope = false;
    float slopeAngleThreshold = 15;
    float verticalVelocityThreshold = 0.15f;
    bool cachedPlayerHeadBlocked = false;
    float headBlockedCheckTimer = 0;
    static constexpr float HEAD_BLOCKED_CHECK_INTERVAL = 0.2f;
    // The path to the current noise has been asked for a second time after the agent dropped it.
    bool soundPathAskedAgain = false;

    // Noise handlers, subscribed to the three class-wide noise events while enabled.
    void OnSoundFloorHeard(platform::Vector3 soundPosition);
    void OnHeardBellSound(platform::Vector3 soundPosition);
    void OnHeardSound(platform::Vector3 position);

    // The head-blocked value as last checked; no new check is made.
    bool CheckPlayerHeadBlocked() const { return cachedPlayerHeadBlocked; }
    void ResetAttackScreenEffect();

    // Available to be called by name (a clip event, say); the hunter itself never does.
    void DisableOtherEnemies();
    void EnableOtherEnemies();

    void ExposeFields(platform::FieldSink& sink) const override;
    void SettableFields(platform::FieldSetter& setter) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // A noise of the given kind: she goes to it unless she is busy or deaf to it.
    void HearNoise(platform::Vector3 position, CaptureClue::Noise kind);
    // The ways into Patrolling differ in what they leave as it was.
    enum class PatrolEntry {
        // Created or enabled: hearing on and her head free, the walk itself
        // started on the next frame; speed and move clip stay as they were.
        Restarted,
        // The walk begins towards the point just chosen: walking speed and
        // clip, hearing left as it was.
        WalkStarted,
        // After an alert or an attack: hearing on, walking speed and clip, a
        // new patrol point, and the walk started again on the next frame.
        Resumed,
    };
    // Giving up on the player also slows her to walking speed, resets the move
    // clip, frees her head and lets her hear again; stopping for any other
    // reason (a noise reached or out of reach, no patrol points at the start)
    // leaves all that as it was, since she stands anyway.
    enum class AlertEntry { Stopped, PlayerLost };

    // The only writers of `currentState`: each owns what entering its state means.
    void EnterPatrolling(PatrolEntry entry);
    void EnterChasingSound(platform::Vector3 noise);
    void EnterAlertIdle(AlertEntry entry);
    void EnterChasingPlayer();
    // `attack` is Attacking or CrouchAttacking; `sequence` is the attack's timed sequence.
    void EnterAttacking(AIState attack, platform::Routine sequence);

    // Start-up and patrol.
    platform::Routine DelayedPatrolStart();
    void InitializePatrol();
    int GetRandomPatrolIndex();
    void SetRandomPatrolDestination();
    void HandlePatrolling();

    // Senses.
    void UpdateHeadBlockedCache();
    void CheckPlayerDetection();
    void HandleChasingPlayer();
    void LosePlayerTarget();
    void HeadForNoise();
    void HandleChasingSound();
    void HandleAlertIdle();

    // Ground and doors.
    void CheckIfOnStairOrSlope();
    bool CheckForDoor();
    void StartOpeningDoor(items::DoorController& door);
    void HandleDoorOpening();
    void ResumeChaseAfterDoor();

    // Clips and sounds.
    void HandleMovementAnimations();
    void PlayMoveAnimation();
    void PlayIdleAnimation();
    void PlayAlertIdleAnimation();
    void SetMoveAnimationSpeed(float speed);
    void HandleFootsteps();
    void PlayRandomFootstep();
    void PlayRandomVoiceLine();

    // Attacks, head look and traps.
    float GetDistanceToPlayer() const;
    float GetEyeDistanceToPlayer() const;
    float GetCrouchDistanceToPlayer() const;
    bool IsFacingPlayer(float allowedAngle) const;
    bool HasLineOfSightToPlayer() const;
    bool CanNormalAttack() const;
    float AttackDistanceToPlayer() const;
    void StartAttack();
    void StartCrouchAttack();
    // Counts the strike and keeps its clue; true when she spares the player instead of striking.
    bool SpareOrCountCapture();
    platform::Routine AttackSequence();
    platform::Routine CrouchAttackSequence();
    platform::Routine PlaySecondAttackSoundAfterDelay(float delay);
    platform::Routine RotatePlayerHeadToEnemyHead();
    platform::Routine RotatePlayerHeadToEnemyBody();
    platform::Routine TurnPlayerHead(std::optional<platform::Vector3> target);
    platform::Routine PullPlayerHeadToHerFace();
    void KillPlayer();
    void ReturnToPatrolAfterAttack(const char* logLine);
    void HideAllUIObjects();
    void UpdateLookAtConstraintState();
    void SwitchLookAtOff();
    void HideAttackScreenEffect();
    platform::Routine SpawnTrapAfterDelay();
    void RestartTrapPlacement();
    void StopTrapPlacement();

    bool IsPlayerCollider(const platform::GameObject& hit) const;
    void PlayClip(const platform::AnimationClip* clip, float speed);
    static void PlayRandomFrom(const std::vector<const platform::AudioClip*>& clips, platform::AudioSource* source);
};

}  // namespace hunter
