/*
 * Runs the hunter's behaviour as a state machine over patrol, noise chase, alert idle, player
 * chase and two attacks. Update refreshes the ground and head-room readings, tests sight, looks
 * for doors and then hands the frame to the handler of currentState, while noise events come in
 * from outside the frame and can turn a patrol or an alert idle into a noise chase. The Enter
 * methods set up what belongs to a state, such as speed, hearing, path and timers, so a state
 * change goes through them. Attacks run as coroutines: isPerformingAction holds Update still until
 * ReturnToPatrolAfterAttack clears it. Awake must come first, because the other methods use agent
 * without testing it.
 */
#include "hunter/Crone_AI.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "days/DayManager.h"
#include "hunter/AttackReach.h"
#include "hunter/DoorWait.h"
#include "hunter/SightCheck.h"
#include "hunter/TrapPlacement.h"
#include "items/DoorController.h"
#include "noise/ObjectSoundController.h"
#include "noise/SoundBell.h"
#include "noise/SoundFloor.h"
#include "platform/animation/Animation.h"
#include "platform/animation/LookAtConstraint.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSetter.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "player/PlayerDeath.h"
#include "player/PlayerMovement.h"
#include "player/PadRumble.h"

namespace hunter {

using platform::Alive;
using platform::Log;
using platform::Physics;
using platform::RaycastHit;
using platform::Time;
using platform::Vector3;

namespace {

// Seconds the player's view takes to swing round in TurnPlayerHead. The pull towards her face has
// its own length, attackAnimationWaitTime.
constexpr float kHeadTurnDuration = 0.3f;

// Gives a sound its own source, so that starting another sound elsewhere does not cut it off. With
// playOnAwake off, the source stays quiet until something is played on it.
platform::AudioSource& AddSilentSource(platform::GameObject& owner) {
    auto& source = owner.AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    return source;
}

// The null test has to come first, since Alive is asked about the object behind the transform.
// Code that resumes after a wait asks again, because the object may have gone in the meantime.
bool Present(const platform::Transform* t) { return t && Alive(&t->gameObject()); }

}  // namespace

// ---------------------------------------------------------------- lifecycle

void Crone_AI::Awake() {
    // The rest of the class dereferences agent freely, so a missing component is added here
    // instead of being tested for at each use.
    agent = gameObject().GetComponent<platform::NavMeshAgent>();
    if (!agent) {
        Log::Error("Crone_AI: NavMeshAgent component missing, adding one.");
        agent = &gameObject().AddComponent<platform::NavMeshAgent>();
    }
    agent->speed = moveSpeed;

    // Stays null without a model or an Animation on it; PlayClip and the attack sequences test for
    // that, so she still moves and attacks without clips.
    animator = enemyModel ? enemyModel->gameObject().GetComponent<platform::Animation>() : nullptr;
    if (enemyModel && !animator) Log::Error("Crone_AI: enemyModel has no Animation component!");

    // A source assigned beforehand keeps its own settings; playOnAwake is switched off just for
    // one that is found or added here.
    if (!footstepSource) {
        footstepSource = gameObject().GetComponent<platform::AudioSource>();
        if (!footstepSource) footstepSource = &gameObject().AddComponent<platform::AudioSource>();
        footstepSource->playOnAwake = false;
    }
    // Footsteps cut each other off; a shared source would cut the voice off too.
    if (!voiceSource || voiceSource == footstepSource) voiceSource = &AddSilentSource(gameObject());

    // The model's own constraint is preferred, and a search through the children follows if it has
    // none. Without a constraint the head look, the turn of the player's view in a normal attack
    // and the pull to her face are skipped.
    if (!headLookAtConstraint && enemyModel)
        headLookAtConstraint = enemyModel->gameObject().GetComponent<platform::LookAtConstraint>();
    if (!headLookAtConstraint) headLookAtConstraint = gameObject().GetComponentInChildren<platform::LookAtConstraint>();
    if (!headLookAtConstraint)
        Log::Warning("Crone_AI: No LookAtConstraint found on the enemy model, head look feature disabled.");
    else if (headLookAtConstraint->sources.empty())
        Log::Warning("Crone_AI: LookAtConstraint has no source set, its target must be set in the scene.");

    // CheckForDoor returns false without this origin, so closed doors are then not noticed and she
    // does not open them.
    if (!doorRayOrigin) Log::Warning("Crone_AI: doorRayOrigin not assigned! Door detection will be disabled.");

    // Restarted leaves the agent alone and sets no destination; the walk itself begins in
    // InitializePatrol, from Update or DelayedPatrolStart.
    EnterPatrolling(PatrolEntry::Restarted);
    currentMoveAnimSpeed = defaultMoveAnimSpeed;
    // A starting value for level ground; CheckIfOnStairOrSlope replaces it as soon as it has found
    // ground under her.
    currentAttackRange = attackRange;

    if (!attackAudioSource) attackAudioSource = &AddSilentSource(gameObject());
    if (!detectSoundSource) detectSoundSource = &AddSilentSource(gameObject());
    if (!crouchAttackAudioSource) crouchAttackAudioSource = &AddSilentSource(gameObject());
}

// Each enabling starts a fresh patrol, whatever state she was disabled in. The subscriptions are
// keyed by this, which is how OnDisable removes them again.
void Crone_AI::OnEnable() {
    noise::ObjectSoundController::OnObjectFallenSound.Subscribe(this, [this](Vector3 p) { OnHeardSound(p); });
    noise::SoundFloor::OnSoundPlayed.Subscribe(this, [this](Vector3 p) { OnSoundFloorHeard(p); });
    noise::SoundBell::OnBellSound.Subscribe(this, [this](Vector3 p) { OnHeardBellSound(p); });
    EnterPatrolling(PatrolEntry::Restarted);
    // Covers a player assigned beforehand. If the player still has to be found by tag, Start fills
    // playerMovement instead.
    if (Present(playerTransform))
        playerMovement = playerTransform->gameObject().GetComponent<player::PlayerMovement>();
}

void Crone_AI::Start() {
    dayManager = gameObject().scene().FindObjectOfType<days::DayManager>();
    if (!dayManager) Log::Error("Crone_AI: DayManager not found!");

    // The lookups inside run just when no player was assigned. With playerTransform set
    // beforehand, playerDeath, playerMovementScript and playerHeadTransform must be set with it,
    // since nothing here fills them in then.
    if (!playerTransform) {
        if (platform::GameObject* playerObject = gameObject().scene().FindWithTag("Player")) {
            playerTransform = &playerObject->transform();
            if (!playerDeath) playerDeath = playerObject->GetComponent<player::PlayerDeath>();
            if (!playerMovementScript && dayManager) playerMovementScript = dayManager->playerMovementScript;
            // The first enabled camera under the player stands for the head; disabled ones are
            // passed over because they are not what the player looks through.
            if (!playerHeadTransform)
                for (platform::Camera* camera : playerObject->GetComponentsInChildren<platform::Camera>())
                    if (camera->enabled()) {
                        playerHeadTransform = &camera->transform();
                        break;
                    }
            playerMovement = playerObject->GetComponent<player::PlayerMovement>();
        } else {
            Log::Warning("Crone_AI: Player not found! Player detection disabled.");
        }
    }

    // Sight rays start here. The fallbacks go from the head to the model to her own transform, so
    // after Start the eye is set even on a bare object.
    if (!enemyEyeTransform) {
        if (headLookAtConstraint) enemyEyeTransform = &headLookAtConstraint->transform();
        else if (enemyModel) enemyEyeTransform = enemyModel;
        else enemyEyeTransform = &transform();
    }
    StartCoroutine(DelayedPatrolStart());
}

// Undoes what would outlast her: event callbacks, a pending trap, the head look and the attack
// overlay. isPerformingAction is left as it is, which HearNoise takes into account.
void Crone_AI::OnDisable() {
    noise::ObjectSoundController::OnObjectFallenSound.Unsubscribe(this);
    noise::SoundFloor::OnSoundPlayed.Unsubscribe(this);
    noise::SoundBell::OnBellSound.Unsubscribe(this);
    StopTrapPlacement();
    SwitchLookAtOff();
    HideAttackScreenEffect();
}

// A second way into the patrol besides Update. Whichever comes first sets isPatrolInitialized, and
// the other then does nothing. With no patrol points she goes to alert idle, since there is
// nowhere to walk.
platform::Routine Crone_AI::DelayedPatrolStart() {
    co_await platform::WaitForSeconds(0.5f);
    if (!gameObject().activeInHierarchy()) co_return;
    if (patrolPoints.empty()) {
        Log::Warning("Crone_AI: No patrol points assigned, patrol function disabled!");
        EnterAlertIdle(AlertEntry::Stopped);
    } else if (!isPatrolInitialized) {
        InitializePatrol();
    }
}

// Puts her on the mesh if needed, picks a point and marks the walk as begun. The early return
// makes a second call harmless, so both Update and HandlePatrolling may ask.
void Crone_AI::InitializePatrol() {
    if (isPatrolInitialized) return;
    if (agent && !agent->isOnNavMesh()) {
        Log::Warning("Crone_AI: Agent is not on the NavMesh, trying to relocate.");
        // Warping to her own position asks the agent to place itself on the mesh near where she
        // stands; this has to happen before a destination is set, as an agent off the mesh cannot
        // plan a path.
        agent->Warp(transform().position());
    }
    SetRandomPatrolDestination();
    isPatrolInitialized = true;
    EnterPatrolling(PatrolEntry::WalkStarted);
}

// ---------------------------------------------------------------- state entries

void Crone_AI::EnterPatrolling(PatrolEntry entry) {
    currentState = AIState::Patrolling;
    captureClue = {};  // a new round: what came before led nowhere
    if (entry != PatrolEntry::WalkStarted) {
        // The next frame starts the walk, which first puts her back onto the mesh if she is off it.
        isPatrolInitialized = false;
        canHearSound = true;
        SwitchLookAtOff();
    }
    if (entry == PatrolEntry::Restarted) {
        HideAttackScreenEffect();
        return;
    }
    agent->speed = moveSpeed;
    // This gives her a goal at once. As the walk flag was cleared above, InitializePatrol draws a
    // point again when Update next gets that far.
    if (entry == PatrolEntry::Resumed) SetRandomPatrolDestination();
    SetMoveAnimationSpeed(defaultMoveAnimSpeed);
}

// The position is stored before HeadForNoise, which reads it, and it stays stored so that a failed
// path or a door wait can ask for the same place again.
void Crone_AI::EnterChasingSound(Vector3 noise) {
    soundSourcePosition = noise;
    currentState = AIState::ChasingSound;
    agent->speed = chaseSpeed;
    HeadForNoise();
    // Just recorded here; the clip itself takes this speed in HandleMovementAnimations once the
    // agent is moving.
    currentMoveAnimSpeed = chaseMoveAnimSpeed;
}

// Right after a noise destination is set the agent can report no remaining
// distance; the lock keeps that from reading as arrival.
void Crone_AI::HeadForNoise() {
    agent->SetDestination(soundSourcePosition);
    // Each fresh heading allows one more repeat of the request in HandleChasingSound.
    soundPathAskedAgain = false;
    isChaseLocked = true;
    chaseLockTimer = CHASE_LOCK_DURATION;
}

// Drops the path and stands for alertIdleDuration. Stopped leaves speed and hearing untouched,
// because a noise chase does not switch hearing off and the patrol that follows sets the speed.
// PlayerLost must undo what EnterChasingPlayer changed.
void Crone_AI::EnterAlertIdle(AlertEntry entry) {
    currentState = AIState::AlertIdle;
    stateTimer = alertIdleDuration;
    agent->ResetPath();
    PlayAlertIdleAnimation();
    if (entry != AlertEntry::PlayerLost) return;
    canHearSound = true;
    agent->speed = moveSpeed;
    SetMoveAnimationSpeed(defaultMoveAnimSpeed);
    SwitchLookAtOff();
}

// Needs a present player, which CheckPlayerDetection has tested. Hearing goes off here and comes
// back on a lost player or a new patrol, so noises cannot draw her away from someone she is after.
void Crone_AI::EnterChasingPlayer() {
    Log::Info("Crone_AI: 发现玩家！开始追逐！");
    // Kept together with any noise already in captureClue, so a capture can record both what drew
    // her and from how far she saw the player.
    captureClue.sightDistance = Vector3::Distance(transform().position(), playerTransform->position());
    if (detectPlayerSound && Alive(detectSoundSource)) detectSoundSource->PlayOneShot(detectPlayerSound);
    player::PadRumble::Shriek();
    currentState = AIState::ChasingPlayer;
    agent->speed = chaseSpeed;
    canHearSound = false;
    losePlayerTimer = loseTargetTime;
    agent->SetDestination(playerTransform->position());
    currentMoveAnimSpeed = chaseMoveAnimSpeed;
}

// Common start of both attacks. isPerformingAction makes Update return early, so from the next
// frame on the coroutine alone decides what happens until ReturnToPatrolAfterAttack. The handle is
// kept because StartAttack and StartCrouchAttack refuse while it is set.
void Crone_AI::EnterAttacking(AIState attack, platform::Routine sequence) {
    currentState = attack;
    isPerformingAction = true;
    agent->SetIsStopped(true);
    SwitchLookAtOff();
    HideAllUIObjects();
    if (Alive(attackScreenEffect)) attackScreenEffect->SetActive(true);
    attackSequence = StartCoroutine(std::move(sequence));
}

// ---------------------------------------------------------------- each frame

void Crone_AI::Update() {
    if (!gameObject().activeInHierarchy() || isPerformingAction) {
        SwitchLookAtOff();
        return;
    }
    // While the game is paused she stands as she stood: a shriek, a door or an attack begun then would land
    // with the pause panel open.
    if (Time::timeScale() == 0) return;
    // Comes before the sight test, which compares the attack distance with the currentAttackRange
    // chosen here. The head-room reading is refreshed ahead of it for the same reason.
    CheckIfOnStairOrSlope();
    UpdateHeadBlockedCache();
    if (spareGraceTimer > 0) spareGraceTimer -= Time::deltaTime();
    // The grace after a spared capture blinds her here and deafens her in HearNoise. She does not
    // look while waiting at a door either, so that wait cannot turn into an attack.
    if (playerTransform && spareGraceTimer <= 0 && currentState != AIState::Attacking && currentState != AIState::CrouchAttacking &&
        !isOpeningDoor)
        CheckPlayerDetection();
    if (!patrolPoints.empty() && !isPatrolInitialized && currentState == AIState::Patrolling) InitializePatrol();
    if (!isOpeningDoor && doorRayOrigin) CheckForDoor();
    // Runs down before the door branch, so the lock also ages during a door wait;
    // ResumeChaseAfterDoor sets it anew.
    if (isChaseLocked) {
        chaseLockTimer -= Time::deltaTime();
        if (chaseLockTimer <= 0) isChaseLocked = false;
    }
    // A door wait takes the whole rest of the frame: no state handler runs, so no timer of a state
    // advances and no new destination is set while the agent is stopped.
    if (isOpeningDoor) {
        HandleDoorOpening();
        return;
    }
    HandleMovementAnimations();
    UpdateLookAtConstraintState();
    switch (currentState) {
        case AIState::Patrolling: HandlePatrolling(); break;
        case AIState::ChasingSound: HandleChasingSound(); break;
        case AIState::AlertIdle: HandleAlertIdle(); break;
        case AIState::ChasingPlayer: HandleChasingPlayer(); break;
        default: break;
    }
    // Read after the handlers, since one of them may just have changed the state. The velocity
    // test is on the square, so 0.1 means a speed of about 0.32. Standing still zeroes the timer,
    // and a new walk waits a full interval before its first step sound.
    const bool quietState = currentState == AIState::AlertIdle || currentState == AIState::Attacking ||
                            currentState == AIState::CrouchAttacking;
    if (agent->velocity().sqrMagnitude() > 0.1f && !quietState) HandleFootsteps();
    else footstepTimer = 0;
}

// Asks the player's obstacle check at intervals and keeps the answer between them. A head that
// becomes blocked can therefore go unnoticed for up to one interval. Without a live playerMovement
// the answer is "not blocked".
void Crone_AI::UpdateHeadBlockedCache() {
    headBlockedCheckTimer += Time::deltaTime();
    if (headBlockedCheckTimer < HEAD_BLOCKED_CHECK_INTERVAL) return;
    headBlockedCheckTimer = 0;
    if (!Alive(playerMovement)) {
        cachedPlayerHeadBlocked = false;
        return;
    }
    // A fault in the player's check must not stop the hunter; it reads as "not blocked".
    try {
        cachedPlayerHeadBlocked = playerMovement->CheckHeadObstacle();
    } catch (const std::exception&) {
        cachedPlayerHeadBlocked = false;
    }
}

// ---------------------------------------------------------------- sight

void Crone_AI::CheckPlayerDetection() {
    if (!Present(playerTransform) || !Present(enemyEyeTransform)) return;

    const SightLook look{.chasingPlayer = currentState == AIState::ChasingPlayer,
                         .playerHeadBlocked = cachedPlayerHeadBlocked,
                         .distanceToPlayerHead = GetCrouchDistanceToPlayer(),
                         .crouchAttackRange = crouchAttackRange,
                         .eye = enemyEyeTransform->position(),
                         .forward = transform().forward(),
                         .player = playerTransform->position(),
                         .detectionRange = detectionRange,
                         .detectionAngle = detectionAngle};
    // The view counts as clear if the ray meets nothing within detectionRange or meets part of the
    // player. A wall in between yields a hit on something else and blocks the view.
    const SightDecision decision = DecideSight(look, [&](Vector3 direction) {
        RaycastHit hit;
        return !Physics::Raycast(look.eye, direction, hit, detectionRange) || IsPlayerCollider(*hit.gameObject());
    });

    switch (decision) {
        case SightDecision::CrouchAttack: {
            char line[256];
            std::snprintf(line, sizeof line,
                          "Crone_AI: 趴下攻击！追逐中检测到玩家头顶有障碍物，距离(头部): %.2f <= %.2f (无视朝向和墙壁)",
                          look.distanceToPlayerHead, crouchAttackRange);
            Log::Info(line);
            StartCrouchAttack();
            break;
        }
        case SightDecision::Seen:
            if (currentState == AIState::ChasingPlayer) {
                // Each sighting refills the timer, so the loss has to build up from frames without
                // sight that follow one another.
                losePlayerTimer = loseTargetTime;
                // A normal attack needs the chase to have begun already: a first sighting just
                // enters the chase, and the attack can follow from the next frame that sees the
                // player.
                if (CanNormalAttack() && AttackDistanceToPlayer() <= currentAttackRange) StartAttack();
            } else {
                EnterChasingPlayer();
            }
            break;
        case SightDecision::NotSeen:
            if (currentState == AIState::ChasingPlayer) {
                // If loseTargetTime were 2 and each frame took 0.5 seconds, the fourth unseen
                // frame in a row would bring the timer to 0 and end the chase. Until then
                // HandleChasingPlayer keeps following the player's real position.
                losePlayerTimer -= Time::deltaTime();
                if (losePlayerTimer <= 0) LosePlayerTarget();
            }
            break;
    }
}

// Colliders on limbs or other parts below the player's transform count as the player too, so a ray
// that meets one of them is not taken for an obstacle.
bool Crone_AI::IsPlayerCollider(const platform::GameObject& hit) const {
    return Present(playerTransform) && hit.transform().IsChildOf(*playerTransform);
}

void Crone_AI::HandleChasingPlayer() {
    if (!Present(playerTransform)) {
        LosePlayerTarget();
        return;
    }
    // Renewed each frame because the player moves. This goes on while the player is out of sight,
    // until the timer in CheckPlayerDetection runs out or the path turns out invalid.
    agent->SetDestination(playerTransform->position());
    if (agent->pathStatus() == platform::NavMeshPathStatus::PathInvalid) {
        Log::Warning("Crone_AI: 无法到达玩家位置！");
        LosePlayerTarget();
    }
}

void Crone_AI::LosePlayerTarget() {
    Log::Info("Crone_AI: 失去玩家目标，切换到警惕待机状态");
    EnterAlertIdle(AlertEntry::PlayerLost);
}

// ---------------------------------------------------------------- hearing

void Crone_AI::OnSoundFloorHeard(Vector3 soundPosition) { HearNoise(soundPosition, CaptureClue::Noise::Board); }

void Crone_AI::OnHeardBellSound(Vector3 soundPosition) { HearNoise(soundPosition, CaptureClue::Noise::Bell); }

void Crone_AI::OnHeardSound(Vector3 position) { HearNoise(position, CaptureClue::Noise::FallenObject); }

// The three event handlers meet here and differ just in the kind they pass. What is left after the
// tests is a patrol or an alert idle; during a noise chase a second noise is dropped, so the first
// one keeps its destination.
void Crone_AI::HearNoise(Vector3 position, CaptureClue::Noise kind) {
    // An attack keeps its flag across a disable and enable, which puts the
    // state back to Patrolling; the flag still keeps her deaf.
    if (!canHearSound || isOpeningDoor || isPerformingAction || spareGraceTimer > 0) return;
    // A hearingRange of 0 or less means no limit. With a range of 10, a noise at 10 is still heard
    // and one at 10.5 is not.
    if (hearingRange > 0 && Vector3::Distance(position, transform().position()) > hearingRange) return;
    switch (currentState) {
        case AIState::ChasingSound:
        case AIState::ChasingPlayer:
        case AIState::Attacking:
        case AIState::CrouchAttacking: return;
        default: break;
    }
    // Noted before the chase begins, so that a capture growing out of it can be traced to this
    // noise. EnterPatrolling clears the clue again.
    captureClue.noise = kind;
    captureClue.noisePosition = position;
    EnterChasingSound(position);
}

// Goes through door, pending path, failed path and arrival in that order. Status and remaining
// distance mean little while a path is still being computed, hence the early return on
// pathPending.
void Crone_AI::HandleChasingSound() {
    if (CheckForDoor()) return;
    if (agent->pathPending()) return;
    // The agent drops its path as invalid when a door finishing its swing
    // rebuilds the mesh under it; ask once more before calling the noise
    // unreachable, so that a door opening elsewhere does not end the chase.
    if (agent->pathStatus() == platform::NavMeshPathStatus::PathInvalid && !soundPathAskedAgain) {
        soundPathAskedAgain = true;
        // If the request is refused, control falls through to the status test below, which ends
        // the chase.
        if (agent->SetDestination(soundSourcePosition)) return;
    }
    if (agent->pathStatus() != platform::NavMeshPathStatus::PathComplete) {
        Log::Warning("Crone_AI: Cannot reach sound source, enter alert.");
        EnterAlertIdle(AlertEntry::Stopped);
        return;
    }
    // Stands after the path tests on purpose: the lock holds back just the arrival, while an
    // unreachable noise ends the chase at once.
    if (isChaseLocked) return;
    if (agent->remainingDistance() <= agent->stoppingDistance) EnterAlertIdle(AlertEntry::Stopped);
}

// When the time is up she speaks, goes back to patrol and schedules a trap. A noise or a sighting
// before that leaves this state, and then no trap is scheduled from this idle.
void Crone_AI::HandleAlertIdle() {
    stateTimer -= Time::deltaTime();
    if (stateTimer > 0) return;
    PlayRandomVoiceLine();
    EnterPatrolling(PatrolEntry::Resumed);
    RestartTrapPlacement();
}

// ---------------------------------------------------------------- patrol

int Crone_AI::GetRandomPatrolIndex() {
    const int count = static_cast<int>(patrolPoints.size());
    if (count == 0) return -1;
    if (count == 1) return 0;
    int index = platform::Random::Range(0, count);
    while (!allowSamePoint && index == lastPatrolIndex) index = platform::Random::Range(0, count);
    lastPatrolIndex = index;
    return index;
}

// A drawn point that is gone is replaced by its neighbour, wrapping at the end: of four points, a
// missing 3 leads to (3 + 1) % 4 = 0. If that one is gone too, the current destination stays.
void Crone_AI::SetRandomPatrolDestination() {
    if (patrolPoints.empty()) return;
    int index = GetRandomPatrolIndex();
    if (!Present(patrolPoints[index])) {
        index = (index + 1) % static_cast<int>(patrolPoints.size());
        if (!Present(patrolPoints[index])) return;
    }
    const Vector3 point = patrolPoints[index]->position();
    Vector3 onMesh;
    // Points may be placed slightly off the mesh, so the nearest mesh position within 1 unit is
    // used; failing that, the raw point is tried and HandlePatrolling deals with a bad path.
    agent->SetDestination(platform::NavMesh::SamplePosition(point, onMesh, 1.0f) ? onMesh : point);
    SetMoveAnimationSpeed(defaultMoveAnimSpeed);
}

void Crone_AI::HandlePatrolling() {
    if (!isPatrolInitialized && !patrolPoints.empty()) {
        InitializePatrol();
        return;
    }
    if (agent->pathPending()) return;
    // The agent drops an invalid path at once, so "has a path" alone would
    // leave her standing forever in front of an unreachable point.
    const auto status = agent->pathStatus();
    const bool failed = status == platform::NavMeshPathStatus::PathInvalid ||
                        (agent->hasPath() && status != platform::NavMeshPathStatus::PathComplete);
    // Draws another point instead of retrying the same one, so a single unreachable point does not
    // hold up the patrol when there are others to choose from.
    if (failed && !patrolPoints.empty()) {
        Log::Warning("Crone_AI: Patrol path invalid, replanning.");
        SetRandomPatrolDestination();
        return;
    }
    // hasPath keeps a missing path, which may also report no distance left, from passing as
    // arrival. The isWaiting test keeps the timer from being refilled while she already waits.
    if (agent->remainingDistance() <= agent->stoppingDistance && !isWaiting && agent->hasPath()) {
        isWaiting = true;
        stateTimer = waitTimeAtPoint;
        PlayIdleAnimation();
    }
    if (isWaiting) {
        // The timer is the one alert idle uses as well; the two states do not run in the same
        // frame, and EnterAlertIdle sets it anew.
        stateTimer -= Time::deltaTime();
        if (stateTimer <= 0) {
            isWaiting = false;
            SetRandomPatrolDestination();
        }
    }
}

// ---------------------------------------------------------------- ground and doors

void Crone_AI::CheckIfOnStairOrSlope() {
    const bool wasOnStairOrSlope = isOnStairOrSlope;
    const Vector3 position = transform().position();
    const Vector3 base = position + Vector3::up() * 0.3f;
    const Vector3 right = transform().right() * 0.3f;
    const Vector3 forward = transform().forward() * 0.3f;
    const Vector3 origins[] = {base, base + right, base - right, base + forward, base - forward};

    auto surfaceAngle = [](Vector3 normal) { return Vector3::Angle(Vector3::up(), normal); };
    float largestAngle = 0;
    bool anyHit = false;
    for (const Vector3& origin : origins) {
        RaycastHit hit;
        if (!Physics::Raycast(origin, Vector3::down(), hit, 2.0f)) continue;
        anyHit = true;
        largestAngle = std::max(largestAngle, surfaceAngle(hit.normal));
    }
    // One last try from a little higher up. If that misses too, there is no ground to judge: a
    // stair reading is withdrawn along with its attack range, and a level one stays as it was.
    if (!anyHit) {
        RaycastHit hit;
        if (!Physics::Raycast(position + Vector3::up() * 0.5f, Vector3::down(), hit, 2.0f)) {
            if (wasOnStairOrSlope) {
                isOnStairOrSlope = false;
                currentAttackRange = attackRange;
            }
            return;
        }
        largestAngle = surfaceAngle(hit.normal);
    }

    const Vector3 velocity = agent->velocity();
    const float speed = velocity.magnitude();
    // Catches stairs whose steps are flat and so show no angle. Rising 3 at a total speed of 5
    // gives 3 / 5.01, about 0.6, to hold against the threshold. The added 0.01 avoids dividing by
    // zero at rest, and the speed test ignores small jolts of a nearly still agent.
    const bool climbing = std::fabs(velocity.y) / (speed + 0.01f) > verticalVelocityThreshold && speed > 0.5f;
    isOnStairOrSlope = largestAngle > slopeAngleThreshold || climbing;
    // Flag and range are set together; AttackDistanceToPlayer uses the same flag, so distance and
    // range are measured by matching rules.
    currentAttackRange = AttackRangeInForce(isOnStairOrSlope, attackRange, stairSlopeAttackRange);
}

// True means that a door wait has just begun, and HandleChasingSound then leaves the frame alone.
// The DoorController has to sit on the very object the ray hits; a parent is not searched.
bool Crone_AI::CheckForDoor() {
    if (!Alive(doorRayOrigin)) return false;
    const platform::Transform& origin = doorRayOrigin->transform();
    RaycastHit hit;
    if (!Physics::Raycast(origin.position(), origin.forward(), hit, doorDetectionDistance, doorLayer)) return false;
    auto* door = hit.gameObject() ? hit.gameObject()->GetComponent<items::DoorController>() : nullptr;
    if (!door || !DoorHoldsHer(door->IsOpen(), door->CanEnemyInteract)) return false;
    StartOpeningDoor(*door);
    return true;
}

// The door is kept as a bare pointer through the wait, so HandleDoorOpening tests that it is still
// alive before using it. The agent is stopped but keeps its state, which decides how she goes on
// afterwards.
void Crone_AI::StartOpeningDoor(items::DoorController& door) {
    isOpeningDoor = true;
    targetDoor = &door;
    doorOpenTimer = doorOpenWaitTime;
    agent->SetIsStopped(true);
    PlayIdleAnimation();
}

void Crone_AI::HandleDoorOpening() {
    if (!DoorWaitEnds(doorOpenTimer, Time::deltaTime())) return;
    // Someone else may have opened the door during the wait, so it is asked again before it is
    // opened.
    if (Alive(targetDoor) && !targetDoor->IsOpen()) targetDoor->OpenDoor();
    // The wait is closed and the agent released before the switch, so the new destination goes to
    // an agent that is free to move.
    isOpeningDoor = false;
    agent->SetIsStopped(false);
    targetDoor = nullptr;
    switch (AfterDoorWaitIn(currentState)) {
        case AfterDoorWait::NewPatrolPoint: SetRandomPatrolDestination(); break;
        case AfterDoorWait::HeadForPlayer:
            if (Present(playerTransform)) agent->SetDestination(playerTransform->position());
            break;
        case AfterDoorWait::ResumeNoiseChaseSoon:
            Invoke("ResumeChaseAfterDoor", 0.1f, [this] { ResumeChaseAfterDoor(); });
            break;
        case AfterDoorWait::StandStill: break;
    }
}

void Crone_AI::ResumeChaseAfterDoor() {
    // The state is tested again because 0.1 seconds have passed and she may have seen the player
    // by then; the old noise must not replace that destination.
    if (currentState == AIState::ChasingSound) HeadForNoise();
}

// ---------------------------------------------------------------- clips and sounds

void Crone_AI::HandleMovementAnimations() {
    if (currentState == AIState::AlertIdle || currentState == AIState::Attacking ||
        currentState == AIState::CrouchAttacking)
        return;
    if (agent->velocity().sqrMagnitude() > 0.1f) {
        if (currentState == AIState::Patrolling) SetMoveAnimationSpeed(defaultMoveAnimSpeed);
        else if (currentState == AIState::ChasingSound || currentState == AIState::ChasingPlayer)
            SetMoveAnimationSpeed(chaseMoveAnimSpeed);
        isTemporarilyIdle = false;
        PlayMoveAnimation();
    } else if (!isTemporarilyIdle) {
        isTemporarilyIdle = true;
        PlayIdleAnimation();
    }
}

// Shared by the movement and idle clips. A missing animator or clip leaves whatever is playing as
// it is. The speed is set on the clip's state after the fade is asked for, since one clip may be
// played at different speeds.
void Crone_AI::PlayClip(const platform::AnimationClip* clip, float speed) {
    if (!Alive(animator) || !clip) return;
    animator->CrossFade(clip->name, animationCrossFadeTime);
    if (platform::AnimationState* state = animator->GetState(clip->name)) state->speed = speed;
}

// After the player she runs, at the run's own pace; everywhere else she walks.
void Crone_AI::PlayMoveAnimation() {
    if (runAnimation && currentState == AIState::ChasingPlayer) PlayClip(runAnimation, 1);
    else PlayClip(moveAnimation, currentMoveAnimSpeed);
}

void Crone_AI::PlayIdleAnimation() { PlayClip(idleAnimation, 1); }

void Crone_AI::PlayAlertIdleAnimation() {
    if (!Alive(animator) || !alertIdleAnimation) PlayIdleAnimation();
    else PlayClip(alertIdleAnimation, 1);
}

// The value is recorded even without an animator or clip, because PlayMoveAnimation passes it on
// the next time the walk starts.
void Crone_AI::SetMoveAnimationSpeed(float speed) {
    currentMoveAnimSpeed = speed;
    if (!Alive(animator) || !moveAnimation) return;
    if (platform::AnimationState* state = animator->GetState(moveAnimation->name)) state->speed = speed;
}

void Crone_AI::HandleFootsteps() {
    RaycastHit hit;
    const Vector3 origin = transform().position() + Vector3::up();
    // The ray starts 1 above her position and is 2 long, so it reaches 1 below. Steps sound just
    // on objects that carry groundTag; other ground silences her and restarts the interval.
    if (!Physics::Raycast(origin, Vector3::down(), hit, 2.0f) || !hit.gameObject() ||
        !hit.gameObject()->CompareTag(groundTag)) {
        footstepTimer = 0;
        return;
    }
    const float speed = agent->velocity().magnitude();
    if (speed < 0.1f) {
        footstepTimer = 0;
        return;
    }
    // Faster movement shortens the interval. With limits of 0.3 and 0.6 and half the chase speed,
    // t is 0.5 and the interval 0.6 + 0.5 * (0.3 - 0.6) = 0.45. Without a positive chaseSpeed, t
    // stays 0 and the longest interval applies, which avoids a division by zero.
    const float t = chaseSpeed > 0 ? platform::Mathf::Clamp01(speed / chaseSpeed) : 0.0f;
    currentStepInterval = platform::Mathf::Clamp(maxStepInterval + t * (minStepInterval - maxStepInterval),
                                                 minStepInterval, maxStepInterval);
    footstepTimer += Time::deltaTime();
    if (footstepTimer >= currentStepInterval) {
        PlayRandomFootstep();
        footstepTimer = 0;
    }
}

// Replaces the source's clip, so a sound still playing on it ends. An empty list is silent, and so
// is a null entry when it is drawn.
void Crone_AI::PlayRandomFrom(const std::vector<const platform::AudioClip*>& clips, platform::AudioSource* source) {
    if (clips.empty() || !Alive(source)) return;
    const platform::AudioClip* clip = clips[platform::Random::Range(0, static_cast<int>(clips.size()))];
    if (!clip) return;
    source->clip = clip;
    source->Play();
}

void Crone_AI::PlayRandomFootstep() { PlayRandomFrom(footstepClips, footstepSource); }

void Crone_AI::PlayRandomVoiceLine() { PlayRandomFrom(voiceClips, voiceSource); }

// ---------------------------------------------------------------- attacks

float Crone_AI::GetDistanceToPlayer() const {
    // The largest float stands for "no player": it fails the comparison with an ordinary attack
    // range, so callers need no separate test.
    if (!Present(playerTransform)) return std::numeric_limits<float>::max();
    return Vector3::Distance(transform().position(), playerTransform->position());
}

float Crone_AI::GetEyeDistanceToPlayer() const {
    if (!Present(playerTransform) || !Present(enemyEyeTransform)) return std::numeric_limits<float>::max();
    return Vector3::Distance(enemyEyeTransform->position(), playerTransform->position());
}

// Measured from her transform to the player's head, or to the body if no head is known. This is
// the distance handed to DecideSight for the crouch attack.
float Crone_AI::GetCrouchDistanceToPlayer() const {
    const platform::Transform* head = Present(playerHeadTransform) ? playerHeadTransform : playerTransform;
    if (!Present(head)) return std::numeric_limits<float>::max();
    return Vector3::Distance(transform().position(), head->position());
}

bool Crone_AI::IsFacingPlayer(float allowedAngle) const {
    if (!Present(playerTransform)) return false;
    return FacesInPlan(transform().position(), transform().forward(), playerTransform->position(), allowedAngle);
}

// The ray ends at the player's position, so what stands behind the player does not matter. A miss
// counts as clear, since nothing was met on the way.
bool Crone_AI::HasLineOfSightToPlayer() const {
    if (!Present(playerTransform) || !Present(enemyEyeTransform)) return false;
    const Vector3 eye = enemyEyeTransform->position();
    const Vector3 toPlayer = playerTransform->position() - eye;
    RaycastHit hit;
    return !Physics::Raycast(eye, toPlayer.normalized(), hit, toPlayer.magnitude()) ||
           IsPlayerCollider(*hit.gameObject());
}

// Asked just for the normal attack; the crouch attack does without both facing and line of sight.
bool Crone_AI::CanNormalAttack() const { return IsFacingPlayer(60) && HasLineOfSightToPlayer(); }

// Asked only in a frame that saw the player, so the player is there.
float Crone_AI::AttackDistanceToPlayer() const {
    if (!isOnStairOrSlope) return GetDistanceToPlayer();
    return AttackDistance(transform().position(), playerTransform->position(), true);
}

// Returns true if the player is let go, and the caller then starts no attack. The capture is
// counted either way. The clue is copied first, because EnterPatrolling wipes it.
bool Crone_AI::SpareOrCountCapture() {
    ++captureCount;
    lastCaptureClue = captureClue;
    if (!sparesPlayer) return false;
    Log::Info("Crone_AI: 训练模式，放过玩家，返回巡逻状态");
    spareGraceTimer = spareGraceSeconds;
    EnterPatrolling(PatrolEntry::Resumed);
    return true;
}

void Crone_AI::StartAttack() {
    // The handle is tested first, so a call during a running attack returns before the capture
    // could be counted a second time. StartCrouchAttack relies on the same order.
    if (attackSequence || SpareOrCountCapture()) return;
    Log::Info("Crone_AI: 开始普通攻击玩家！");
    EnterAttacking(AIState::Attacking, AttackSequence());
}

void Crone_AI::StartCrouchAttack() {
    if (attackSequence || SpareOrCountCapture()) return;
    Log::Info("Crone_AI: 开始趴下攻击玩家！（无视朝向和墙壁）");
    EnterAttacking(AIState::CrouchAttacking, CrouchAttackSequence());
}

void Crone_AI::HideAllUIObjects() {
    for (platform::GameObject* ui : uiObjectsToHide)
        if (Alive(ui)) ui->SetActive(false);
}

// Both head routines run beside this one and do not disturb each other: one writes the view's
// rotation, the other its position. The pull lasts attackAnimationWaitTime, the same as the wait
// here, so the view reaches her face as the blow falls.
platform::Routine Crone_AI::AttackSequence() {
    if (Alive(animator) && attackAnimation) animator->CrossFade(attackAnimation->name, animationCrossFadeTime);
    if (Alive(attackAudioSource)) {
        if (attackSound1) attackAudioSource->PlayOneShot(attackSound1);
        if (attackSound2) StartCoroutine(PlaySecondAttackSoundAfterDelay(0.1f));
    }
    if (Alive(playerMovementScript)) playerMovementScript->SetEnabled(false);
    if (Present(playerHeadTransform) && Alive(headLookAtConstraint)) {
        StartCoroutine(RotatePlayerHeadToEnemyHead());
        StartCoroutine(PullPlayerHeadToHerFace());
    }
    co_await platform::WaitForSeconds(attackAnimationWaitTime);
    if (Alive(attackAudioSource) && hitSound) attackAudioSource->PlayOneShot(hitSound);
    KillPlayer();
    co_await platform::WaitForSeconds(attackCooldownAfterDeath);
    ReturnToPatrolAfterAttack("Crone_AI: 普通攻击完成，返回巡逻状态");
}

platform::Routine Crone_AI::CrouchAttackSequence() {
    if (Present(playerTransform)) {
        Vector3 toPlayer = playerTransform->position() - transform().position();
        // Dropping the height keeps her upright when the player is higher or lower. The length
        // test covers a player exactly above or below, where no direction is left to turn to.
        toPlayer.y = 0;
        if (toPlayer.sqrMagnitude() > 0) transform().SetRotation(platform::Quaternion::LookRotation(toPlayer));
    }
    if (Alive(animator) && crouchAttackAnimation)
        animator->CrossFade(crouchAttackAnimation->name, animationCrossFadeTime);
    if (Alive(crouchAttackAudioSource) && crouchAttackSound) crouchAttackAudioSource->PlayOneShot(crouchAttackSound);
    if (Alive(playerMovementScript)) playerMovementScript->SetEnabled(false);
    if (Present(playerTransform) && Present(playerHeadTransform)) StartCoroutine(RotatePlayerHeadToEnemyBody());
    co_await platform::WaitForSeconds(crouchAttackAnimationWaitTime);
    KillPlayer();
    co_await platform::WaitForSeconds(crouchAttackCooldownAfterDeath);
    ReturnToPatrolAfterAttack("Crone_AI: 趴下攻击完成，返回巡逻状态");
}

platform::Routine Crone_AI::PlaySecondAttackSoundAfterDelay(float delay) {
    co_await platform::WaitForSeconds(delay);
    // Tested anew because the source may have gone during the delay.
    if (Alive(attackAudioSource) && attackSound2) attackAudioSource->PlayOneShot(attackSound2);
}

// Hands on a routine instead of being one itself. The face position is read once here, so the turn
// aims at where the head was at the start. An empty target makes TurnPlayerHead end at once.
platform::Routine Crone_AI::RotatePlayerHeadToEnemyHead() {
    if (!Present(playerHeadTransform) || !Alive(headLookAtConstraint)) return TurnPlayerHead({});
    return TurnPlayerHead(headLookAtConstraint->transform().position());
}

platform::Routine Crone_AI::RotatePlayerHeadToEnemyBody() {
    if (!Present(playerHeadTransform) || !Present(playerTransform)) return TurnPlayerHead({});
    return TurnPlayerHead(transform().position());
}

// The camera is turned in world space so that the player sees who took them,
// whatever the body under it is doing.
platform::Routine Crone_AI::TurnPlayerHead(std::optional<Vector3> target) {
    if (!target || !Present(playerHeadTransform)) co_return;
    platform::Transform* head = playerHeadTransform;
    const Vector3 direction = (*target - head->position()).normalized();
    const platform::Quaternion goal = platform::Quaternion::LookRotation(direction, Vector3::up());
    const platform::Quaternion start = head->rotation();
    float elapsed = 0;
    while (elapsed < kHeadTurnDuration) {
        // Time is added before the rotation is set, so the first frame already moves the view. In
        // frames of 0.1 seconds the share goes from about 1/3 to 2/3 to 1.
        elapsed += Time::deltaTime();
        if (!Present(head)) co_return;
        head->SetRotation(platform::Quaternion::Slerp(start, goal, std::min(elapsed / kHeadTurnDuration, 1.0f)));
        co_await platform::NextFrame();
    }
    // Sets the exact goal after the loop, so a last frame that rounds short does not leave the
    // view slightly off.
    if (Present(head)) head->SetRotation(goal);
}

// Her reach is long; as her hands close the player's view is dragged to a
// hand's breadth from her face, so the blow lands as contact. The eye goes
// back to its place once the body is taken off for the next day.
platform::Routine Crone_AI::PullPlayerHeadToHerFace() {
    platform::Transform* eye = playerHeadTransform;
    // Read without a test, because AttackSequence checks the head just before starting this. It is
    // a local position, so it still fits if the body moves meanwhile.
    const Vector3 rest = eye->localPosition();
    constexpr float kClosest = 0.35f;
    float elapsed = 0;
    while (Present(eye) && Alive(headLookAtConstraint) && elapsed < attackAnimationWaitTime) {
        elapsed += Time::deltaTime();
        // Back to rest before measuring, so each frame works out the whole pull from the body's
        // current place. Measured from the already pulled position, the steps would add up and the
        // easing would be lost.
        eye->SetLocalPosition(rest);
        const Vector3 from = eye->position();
        const Vector3 toFace = headLookAtConstraint->transform().position() - from;
        // Stops kClosest short of her face, and the clamp prevents a push backwards if the view is
        // already nearer.
        const float reach = std::max(toFace.magnitude() - kClosest, 0.0f);
        const float t = std::min(elapsed / attackAnimationWaitTime, 1.0f);
        // The cube makes the pull start slowly and end fast. From 2.35 away the reach is 2: at
        // half time the view has moved 2 * 0.125 = 0.25, at the end the full 2. A wait time of
        // zero skips the loop, so the division is not reached.
        eye->SetPosition(from + toFace.normalized() * reach * t * t * t);
        co_await platform::NextFrame();
    }
    while (Present(eye) && eye->gameObject().activeInHierarchy()) co_await platform::NextFrame();
    if (Present(eye)) eye->SetLocalPosition(rest);
}

void Crone_AI::KillPlayer() {
    if (!Alive(playerDeath)) {
        Log::Error("Crone_AI: PlayerDeath组件未找到！");
        return;
    }
    // A capture by the hunter always shows the first death, whatever the scene set.
    const bool secondMode = playerDeath->useSecondDeathMode;
    // The setting is changed just around the call to Die and then put back, so the scene's own
    // choice remains for deaths from other causes.
    playerDeath->useSecondDeathMode = false;
    playerDeath->Die();
    playerDeath->useSecondDeathMode = secondMode;
}

// Lifts what EnterAttacking put on her. The empty handle permits a new attack, the cleared flag
// lets Update run again, and the agent is released before EnterPatrolling gives it a destination.
void Crone_AI::ReturnToPatrolAfterAttack(const char* logLine) {
    HideAttackScreenEffect();
    attackSequence = {};
    isPerformingAction = false;
    agent->SetIsStopped(false);
    EnterPatrolling(PatrolEntry::Resumed);
    Log::Info(logLine);
}

// ---------------------------------------------------------------- head look and screen effect

void Crone_AI::UpdateLookAtConstraintState() {
    if (!Alive(headLookAtConstraint)) return;
    const bool wanted = currentState == AIState::ChasingPlayer && Present(playerTransform);
    if (wanted && !headLookAtConstraint->sources.empty())
        headLookAtConstraint->sources[0].sourceTransform =
            Present(playerHeadTransform) ? playerHeadTransform : playerTransform;
    if (headLookAtConstraint->constraintActive != wanted) headLookAtConstraint->constraintActive = wanted;
}

void Crone_AI::SwitchLookAtOff() {
    if (Alive(headLookAtConstraint)) headLookAtConstraint->constraintActive = false;
}

void Crone_AI::HideAttackScreenEffect() {
    if (Alive(attackScreenEffect)) attackScreenEffect->SetActive(false);
}

void Crone_AI::ResetAttackScreenEffect() { HideAttackScreenEffect(); }

// ---------------------------------------------------------------- traps

void Crone_AI::RestartTrapPlacement() {
    StopTrapPlacement();
    trapSpawnSequence = StartCoroutine(SpawnTrapAfterDelay());
}

void Crone_AI::StopTrapPlacement() {
    if (trapSpawnSequence) StopCoroutine(trapSpawnSequence);
    trapSpawnSequence = {};
}

platform::Routine Crone_AI::SpawnTrapAfterDelay() {
    co_await platform::WaitForSeconds(trapSpawnDelayAfterAlert);
    // The choice gets the number of points, a random draw and a test for points that still exist.
    // No index means that nothing is placed this time, for instance because no trapTemplate is
    // set.
    const std::optional<int> index = ChooseTrapSpawnPoint(
        trapTemplate != nullptr, static_cast<int>(trapSpawnPoints.size()),
        [](int count) { return platform::Random::Range(0, count); },
        [this](int i) { return Present(trapSpawnPoints[static_cast<std::size_t>(i)]); });
    if (!index) co_return;
    const platform::Transform* point = trapSpawnPoints[static_cast<std::size_t>(*index)];
    gameObject().scene().Instantiate(*trapTemplate, point->position(), point->rotation());
    // The routine is done, so the handle is emptied and StopTrapPlacement has nothing left to
    // stop.
    trapSpawnSequence = {};
}

// ---------------------------------------------------------------- other enemies

void Crone_AI::DisableOtherEnemies() {
    for (platform::Behaviour* enemy : otherEnemies) {
        if (!Alive(enemy) || enemy == this) continue;
        enemy->SetEnabled(false);
        if (auto* other = enemy->gameObject().GetComponent<platform::NavMeshAgent>()) other->SetIsStopped(true);
        enemy->StopAllCoroutines();
    }
}

// Enables the behaviours and releases their agents, but does not restart the coroutines that
// DisableOtherEnemies ended; those have to be started again by the enemies themselves.
void Crone_AI::EnableOtherEnemies() {
    for (platform::Behaviour* enemy : otherEnemies) {
        if (!Alive(enemy) || enemy == this) continue;
        enemy->SetEnabled(true);
        if (auto* other = enemy->gameObject().GetComponent<platform::NavMeshAgent>()) other->SetIsStopped(false);
    }
}

// ---------------------------------------------------------------- traces

void Crone_AI::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("currentState", AIStateName(currentState));
    sink.Field("isOpeningDoor", isOpeningDoor);
    sink.Field("isChaseLocked", isChaseLocked);
    sink.Field("canHearSound", canHearSound);
    sink.Field("isWaiting", isWaiting);
    sink.Field("stateTimer", stateTimer);
    sink.Field("losePlayerTimer", losePlayerTimer);
    sink.Field("isPerformingAction", isPerformingAction);
    sink.Field("isOnStairOrSlope", isOnStairOrSlope);
    sink.Field("currentAttackRange", currentAttackRange);
    sink.Field("cachedPlayerHeadBlocked", cachedPlayerHeadBlocked);
    sink.Field("soundSourcePosition", soundSourcePosition);
    sink.Field("lastPatrolIndex", lastPatrolIndex);
    sink.Field("currentStepInterval", currentStepInterval);
}

// Offers the tuning values, not the running state. Some take effect late: the speeds reach the
// agent when a patrol or chase is next entered, timers already running keep their length, and the
// attack ranges apply from the next ground check that finds ground.
void Crone_AI::SettableFields(platform::FieldSetter& setter) {
    setter.Field("waitTimeAtPoint", waitTimeAtPoint);
    setter.Field("moveSpeed", moveSpeed);
    setter.Field("chaseSpeed", chaseSpeed);
    setter.Field("doorOpenWaitTime", doorOpenWaitTime);
    setter.Field("alertIdleDuration", alertIdleDuration);
    setter.Field("trapSpawnDelayAfterAlert", trapSpawnDelayAfterAlert);
    setter.Field("detectionRange", detectionRange);
    setter.Field("detectionAngle", detectionAngle);
    setter.Field("attackRange", attackRange);
    setter.Field("stairSlopeAttackRange", stairSlopeAttackRange);
    setter.Field("crouchAttackRange", crouchAttackRange);
    setter.Field("loseTargetTime", loseTargetTime);
}

}  // namespace hunter
