#pragma once

#include <optional>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class NavMeshObstacle;
}  // namespace platform

namespace items {

// An ordinary hinged door: the player toggles it, the hunter opens it, the
// death closes it. A locked one rattles until its key's hand object is shown.
class DoorController : public platform::Behaviour {
public:
    std::optional<platform::AnimationClip> openAnimation;
    std::optional<platform::AnimationClip> closeAnimation;
    const platform::AudioClip* openSound = nullptr;
    const platform::AudioClip* closeSound = nullptr;
    bool CanEnemyInteract = false;
    bool isLocked = false;
    std::optional<platform::AnimationClip> lockedAnimation;
    const platform::AudioClip* lockedSound = nullptr;
    platform::GameObject* requiredKeyItem = nullptr;
    platform::Image* keyRequiredHintImage = nullptr;
    bool interactOnceOnly = false;

    platform::Animation* _animation = nullptr;
    platform::AudioSource* _audioSource = nullptr;
    bool _isOpen = false;
    bool _hasBeenOpened = false;
    platform::NavMeshObstacle* _navMeshObstacle = nullptr;
    bool _isDoorMoving = false;
    bool _isInteractionBlocked = false;

    bool IsInteractable() const;
    bool IsOpen() const { return _isOpen; }
    bool IsDoorMoving() const { return _isDoorMoving; }

    // The player's use: honours the block, the once-only rule, the lock and the key.
    void ToggleDoor();
    // Opens a closed door whatever its lock says (the hunter relies on that).
    void OpenDoor();
    // Closes an open door unless it is once-only.
    void CloseDoor();

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlayLockedFeedback();
    void PlayClip(const platform::AudioClip* clip);
    void SetPlayerCollision(bool collide);
    void SetCarving(bool carve);
    bool ClipPlaying(const char* name) const;

    std::vector<platform::GameObject*> _players;  // each swing looks them up again, in this storage
};

}  // namespace items
