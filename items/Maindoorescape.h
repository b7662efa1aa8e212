#pragma once

#include <vector>

#include "items/IInteractable.h"
#include "items/InteractTarget.h"
#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class AudioClip;
class AudioSource;
class GameObject;
class HingeJoint;
class Image;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace platform

namespace items {

// The front door and its five locks, the house's way out. Each lock comes off
// with its tool held close (a tool counts as held while its hand object is on
// screen); with all five gone and the door key in hand, using the door plays
// the escape sound behind a black screen, switches the enemies off and, once
// the sound has ended, loads the extra area.
class Maindoorescape : public platform::Behaviour, public IInteractable {
public:
    // Forwards the use of a lock, the door or a tool to its Maindoorescape.
    class InteractableProxy : public platform::Behaviour, public IInteractable {
    public:
        InteractTarget targetType = InteractTarget::None;
        Maindoorescape* mainDoorEscape = nullptr;

        bool CanInteract() const override;
        void OnInteract() override;
    };

    platform::AudioSource* interactionAudioSource = nullptr;
    const platform::AudioClip* escapeSound = nullptr;
    float interactionDistance = 4;

    platform::Image* wrongLockCountHintImage = nullptr;
    platform::Image* padlockFailHintImage = nullptr;
    platform::Image* combinationLockFailHintImage = nullptr;
    platform::Image* boardFailHintImage = nullptr;
    platform::Image* wireLockFailHintImage = nullptr;
    float hintShowDuration = 5;
    float hintTimer = 0;

    platform::GameObject* blackoutImage = nullptr;
    platform::GameObject* mainDoorObject = nullptr;
    platform::GameObject* doorKeyItem = nullptr;
    platform::Renderer* doorKeyRenderer = nullptr;
    bool hasCollectedDoorKey = false;
    bool mainDoorInteracted = false;
    platform::Transform* player = nullptr;

    platform::GameObject* padlockObject = nullptr;
    platform::GameObject* padlockLever = nullptr;
    platform::GameObject* padlockKey = nullptr;
    const platform::AudioClip* padlockUnlockSound = nullptr;
    bool padlockUnlocked = false;
    platform::Rigidbody* padlockRb = nullptr;
    platform::Rigidbody* padlockLeverRb = nullptr;
    platform::Renderer* padlockKeyRenderer = nullptr;

    platform::GameObject* combinationLockObject = nullptr;
    platform::GameObject* combinationLockLever = nullptr;
    platform::GameObject* passwordItem = nullptr;
    const platform::AudioClip* combinationLockUnlockSound = nullptr;
    bool combinationLockUnlocked = false;
    platform::Rigidbody* combinationLockRb = nullptr;
    platform::Animation* combinationLockAnimation = nullptr;
    platform::Renderer* passwordItemRenderer = nullptr;

    platform::GameObject* boardObject = nullptr;
    platform::GameObject* boardHammer = nullptr;
    const platform::AudioClip* boardFirstHitSound = nullptr;
    const platform::AudioClip* boardSecondHitSound = nullptr;
    bool boardUnlocked = false;
    bool boardFirstHit = false;
    platform::Rigidbody* boardRb = nullptr;
    platform::HingeJoint* boardHinge = nullptr;
    platform::Renderer* boardHammerRenderer = nullptr;

    platform::GameObject* wireLockObject = nullptr;
    platform::GameObject* brokenWireObject = nullptr;
    platform::GameObject* targetObject = nullptr;
    platform::GameObject* pliers1 = nullptr;
    platform::GameObject* pliers2 = nullptr;
    const platform::AudioClip* wireLockCutSound = nullptr;
    bool wireLockUnlocked = false;
    platform::Renderer* pliers1Renderer = nullptr;
    platform::Renderer* pliers2Renderer = nullptr;
    platform::Renderer* targetObjectRenderer = nullptr;

    platform::GameObject* wireLock2Object = nullptr;
    platform::GameObject* brokenWire2Object = nullptr;
    platform::GameObject* target2Object = nullptr;
    const platform::AudioClip* wireLock2CutSound = nullptr;
    bool wireLock2Unlocked = false;
    platform::Renderer* target2ObjectRenderer = nullptr;

    bool isEscaping = false;
    std::vector<platform::GameObject*> enemyObjectsToDisable;

    // Never usable itself: its locks, door and tools carry proxies.
    bool CanInteract() const override { return false; }
    void OnInteract() override {}
    void HandleInteract(InteractTarget targetType);

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void FindMainDoor();
    void FindBlackout();
    void PrepareDoorKey();
    void TakeLockParts();
    void AddProxies();
    void WatchDoorKey();
    void TimeHints();

    bool NearLock(const platform::GameObject* tool, const platform::Renderer* toolRenderer,
                  const platform::GameObject* lock) const;
    void ShowHint(platform::Image* hint);
    void HideHints();
    void PlaySound(const platform::AudioClip* clip);

    void UsePadlock();
    void UseCombinationLock();
    void UseBoard();
    void UseWireLock(bool second);
    void UseMainDoor();
    void DisableEnemies();
};

}  // namespace items
