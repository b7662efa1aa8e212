/*
 * Runs a door from its animation clips. OpenDoor and CloseDoor start a clip and change `_isOpen`
 * at once; Update then watches which clip is playing and does the rest at the start and end of the
 * movement: player collision, the interaction block and the carving of the navigation mesh.
 * ToggleDoor adds the lock and key rules on top, while a direct call to OpenDoor skips them. Start
 * has to register the clips under their fixed names before any of them can play.
 */
#include "items/DoorController.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"

namespace items {

namespace {

constexpr const char* kOpen = "Open";
constexpr const char* kClose = "Close";
constexpr const char* kLocked = "Locked";

}  // namespace

void DoorController::Awake() {
    _animation = gameObject().GetComponent<platform::Animation>();
    _audioSource = gameObject().GetComponent<platform::AudioSource>();
    if (_audioSource) _audioSource->playOnAwake = false;
    _navMeshObstacle = gameObject().GetComponent<platform::NavMeshObstacle>();
}

void DoorController::Start() {
    // Sized now, so that the swings later in the day find the players without allocating.
    gameObject().scene().FindAllWithTag("Player", _players);
    if (_animation) {
        if (openAnimation) _animation->AddClip(*openAnimation, kOpen);
        if (closeAnimation) _animation->AddClip(*closeAnimation, kClose);
        if (lockedAnimation) _animation->AddClip(*lockedAnimation, kLocked);
        // The first clip would become the default and swing the door open
        // whenever its object is switched on again.
        _animation->playAutomatically = false;
    }
    // Enabled but not carving, the obstacle leaves the mesh uncut, so paths still lead through the
    // closed doorway.
    if (_navMeshObstacle) {
        _navMeshObstacle->carving = false;
        _navMeshObstacle->SetEnabled(true);
    }
    if (keyRequiredHintImage) keyRequiredHintImage->gameObject().SetActive(false);
}

// A once-only door that has been opened stays out of use for good, since `_hasBeenOpened` is not
// cleared here or on closing.
bool DoorController::IsInteractable() const {
    if (_isDoorMoving || _isInteractionBlocked) return false;
    if (interactOnceOnly && _hasBeenOpened) return false;
    return true;
}

void DoorController::ToggleDoor() {
    if (_isInteractionBlocked) return;
    if (interactOnceOnly && _hasBeenOpened) return;
    if (isLocked) {
        // The key counts only while its object is active in the hierarchy. Using it clears
        // `isLocked`, so later toggles need no key, and the same call goes on to open the door.
        if (!platform::Alive(requiredKeyItem) || !requiredKeyItem->activeInHierarchy()) {
            PlayLockedFeedback();
            return;
        }
        isLocked = false;
    } else if (_isOpen) {
        CloseDoor();
        return;
    }
    OpenDoor();
}

void DoorController::OpenDoor() {
    // Without an open clip the door stays shut and silent.
    if (_isOpen || !openAnimation) return;
    if (_animation) _animation->Play(kOpen);
    PlayClip(openSound);
    _isOpen = true;
    _hasBeenOpened = true;
}

void DoorController::CloseDoor() {
    if (interactOnceOnly || !_isOpen || !closeAnimation) return;
    if (_animation) _animation->Play(kClose);
    PlayClip(closeSound);
    _isOpen = false;
    // Carving ends as the closing swing starts, not when it finishes, so the doorway is back on
    // the mesh at once.
    SetCarving(false);
}

// The block keeps further toggles out during the feedback. With a locked clip, Update lifts it
// when the rattle ends; without one there is no clip to watch, so a half-second timer does it.
void DoorController::PlayLockedFeedback() {
    _isInteractionBlocked = true;
    if (lockedAnimation && _animation) {
        _animation->Play(kLocked);
    } else {
        Invoke("UnlockInteraction", 0.5f, [this] { _isInteractionBlocked = false; });
    }
    PlayClip(lockedSound);
    if (keyRequiredHintImage) {
        keyRequiredHintImage->gameObject().SetActive(true);
        Invoke("HideKeyRequiredHint", 3.0f, [this] { keyRequiredHintImage->gameObject().SetActive(false); });
    }
}

void DoorController::PlayClip(const platform::AudioClip* clip) {
    if (!clip || !_audioSource) return;
    _audioSource->clip = clip;
    _audioSource->Play();
}

bool DoorController::ClipPlaying(const char* name) const { return _animation && _animation->IsPlaying(name); }

void DoorController::Update() {
    const bool swinging = ClipPlaying(kOpen) || ClipPlaying(kClose);
    const bool rattling = ClipPlaying(kLocked);
    // `_isDoorMoving` holds the last frame's answer, so each branch runs once per movement. A
    // rattle leaves player collision on, as the door does not swing.
    if ((swinging || rattling) && !_isDoorMoving) {
        _isDoorMoving = true;
        if (swinging) SetPlayerCollision(false);
    } else if (!swinging && !rattling && _isDoorMoving) {
        _isDoorMoving = false;
        _isInteractionBlocked = false;
        SetPlayerCollision(true);
        // Only a door at rest and open carves; a rattle that ends on a closed door leaves the mesh
        // alone.
        if (_isOpen) SetCarving(true);
    }
}

void DoorController::SetPlayerCollision(bool collide) {
    auto* doorCollider = gameObject().GetComponent<platform::Collider>();
    if (!doorCollider) return;
    gameObject().scene().FindAllWithTag("Player", _players);
    for (platform::GameObject* player : _players)
        if (auto* playerCollider = player->GetComponent<platform::Collider>())
            platform::Physics::IgnoreCollision(*doorCollider, *playerCollider, !collide);
}

void DoorController::SetCarving(bool carve) {
    if (_navMeshObstacle) _navMeshObstacle->carving = carve;
}

void DoorController::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("_isOpen", _isOpen);
    sink.Field("_isDoorMoving", _isDoorMoving);
    sink.Field("isLocked", isLocked);
    sink.Field("_isInteractionBlocked", _isInteractionBlocked);
}

}  // namespace items
