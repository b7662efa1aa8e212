/*
 * Runs the front door puzzle: five locks to clear with tools, a key to find, then an escape that
 * loads another scene. Start completes missing references, caches components and puts proxies on
 * the puzzle's objects; a proxy passes its target to HandleInteract, which picks the matching
 * method. A lock method checks for its tool with NearLock, then shows a hint or changes the lock
 * and its flag. The door method reads those flags and sets isEscaping, and Update loads the scene
 * once the sound has ended.
 */
#include "items/Maindoorescape.h"

#include <cstdio>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace items {

using platform::GameObject;

namespace {

// Scene index to load after the escape; the log text in Update spells out the number separately.
constexpr int kExtraAreaScene = 2;

void SetShown(GameObject* object, bool shown) {
    if (platform::Alive(object)) object->SetActive(shown);
}

// The tools and the key are models made of parts: the object's own
// renderer, else the first of its parts.
platform::Renderer* RendererOf(const GameObject* object) {
    if (!platform::Alive(object)) return nullptr;
    if (auto* own = object->GetComponent<platform::Renderer>()) return own;
    return object->GetComponentInChildren<platform::Renderer>(true);
}

template <class T>
T* ComponentOf(const GameObject* object) {
    return platform::Alive(object) ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Just reads flags, since it is asked each frame. A lock stops offering itself when its flag is
// set, so the board still does after the first of its two hits. Tools, the key and a proxy with no
// door answer true.
bool Maindoorescape::InteractableProxy::CanInteract() const {
    if (!mainDoorEscape) return true;
    const Maindoorescape& door = *mainDoorEscape;
    switch (targetType) {
        case InteractTarget::Padlock: return !door.padlockUnlocked;
        case InteractTarget::CombinationLock: return !door.combinationLockUnlocked;
        case InteractTarget::Board: return !door.boardUnlocked;
        case InteractTarget::WireLock: return !door.wireLockUnlocked;
        case InteractTarget::WireLock2: return !door.wireLock2Unlocked;
        case InteractTarget::MainDoor: return !door.mainDoorInteracted;
        default: return true;
    }
}

void Maindoorescape::InteractableProxy::OnInteract() {
    if (mainDoorEscape) mainDoorEscape->HandleInteract(targetType);
}

// The order matters: the Find and Prepare steps fill in door and key references that AddProxies
// then binds. The audio source is made sure of here because Update reads it without a null test.
void Maindoorescape::Start() {
    if (!interactionAudioSource) {
        interactionAudioSource = &gameObject().AddComponent<platform::AudioSource>();
        interactionAudioSource->spatialBlend = 0;
        interactionAudioSource->playOnAwake = false;
    }
    HideHints();
    FindMainDoor();
    FindBlackout();
    PrepareDoorKey();
    TakeLockParts();
    AddProxies();
    mainDoorInteracted = false;
    isEscaping = false;
}

void Maindoorescape::FindMainDoor() {
    // An assigned door is taken as it is; the collider check below is for a door found by name,
    // which needs one for the ray to hit.
    if (mainDoorObject) return;
    platform::Log::Warning("未指定主门对象，尝试自动查找...");
    mainDoorObject = gameObject().scene().Find("MainDoor");
    if (!mainDoorObject) {
        platform::Log::Error("找不到主门对象！");
        return;
    }
    if (!mainDoorObject->GetComponent<platform::Collider>()) {
        mainDoorObject->AddComponent<platform::BoxCollider>();
        platform::Log::Info("已为主门添加盒子碰撞体");
    }
}

void Maindoorescape::FindBlackout() {
    if (!blackoutImage) {
        platform::Log::Warning("未指定黑幕图片，尝试自动查找...");
        blackoutImage = gameObject().scene().Find("BlackoutImage");
    }
    SetShown(blackoutImage, false);
}

void Maindoorescape::PrepareDoorKey() {
    if (!doorKeyItem) {
        platform::Log::Warning("未指定大门钥匙，尝试自动查找...");
        doorKeyItem = gameObject().scene().Find("DoorKey");
        if (!doorKeyItem) {
            platform::Log::Error("找不到大门钥匙对象！");
            return;
        }
    }
    doorKeyRenderer = RendererOf(doorKeyItem);
    // WatchDoorKey gives up without a renderer, so one is added if the model has none.
    if (!doorKeyRenderer) doorKeyRenderer = &doorKeyItem->AddComponent<platform::MeshRenderer>();
    if (auto* collider = doorKeyItem->GetComponent<platform::Collider>()) {
        // Without its collider the key object is no target for the interaction ray; WatchDoorKey
        // collects it by distance and sight.
        gameObject().scene().Destroy(*collider);
        platform::Log::Info("已移除大门钥匙的碰撞体");
    }
    doorKeyItem->SetActive(true);
    hasCollectedDoorKey = false;
    platform::Log::Info("大门钥匙初始化为显示状态");
}

// Looked up once; a part left unset or lacking the component gives null. The lock methods skip a
// null effect, while a tool with no renderer never passes NearLock.
void Maindoorescape::TakeLockParts() {
    padlockRb = ComponentOf<platform::Rigidbody>(padlockObject);
    padlockLeverRb = ComponentOf<platform::Rigidbody>(padlockLever);
    combinationLockRb = ComponentOf<platform::Rigidbody>(combinationLockObject);
    boardRb = ComponentOf<platform::Rigidbody>(boardObject);
    boardHinge = ComponentOf<platform::HingeJoint>(boardObject);
    combinationLockAnimation = ComponentOf<platform::Animation>(combinationLockLever);
    padlockKeyRenderer = RendererOf(padlockKey);
    passwordItemRenderer = RendererOf(passwordItem);
    boardHammerRenderer = RendererOf(boardHammer);
    pliers1Renderer = RendererOf(pliers1);
    pliers2Renderer = RendererOf(pliers2);
    targetObjectRenderer = RendererOf(targetObject);
    target2ObjectRenderer = RendererOf(target2Object);
    SetShown(brokenWireObject, false);
    SetShown(brokenWire2Object, false);
}

void Maindoorescape::AddProxies() {
    const std::pair<GameObject*, InteractTarget> bindings[] = {
        {padlockObject, InteractTarget::Padlock},     {combinationLockObject, InteractTarget::CombinationLock},
        {boardObject, InteractTarget::Board},         {wireLockObject, InteractTarget::WireLock},
        {wireLock2Object, InteractTarget::WireLock2}, {mainDoorObject, InteractTarget::MainDoor},
        {padlockKey, InteractTarget::PadlockKey},     {passwordItem, InteractTarget::PasswordItem},
        {boardHammer, InteractTarget::BoardHammer},   {pliers1, InteractTarget::Pliers},
        {pliers2, InteractTarget::Pliers},            {doorKeyItem, InteractTarget::DoorKey},
    };
    for (const auto& [object, target] : bindings) {
        // An object that already has an interactable keeps it and is not linked to this door here.
        if (!platform::Alive(object) || object->GetComponent<IInteractable>()) continue;
        auto& proxy = object->AddComponent<InteractableProxy>();
        proxy.targetType = target;
        proxy.mainDoorEscape = this;
        platform::Log::Info("为" + object->name() + "绑定交互代理，类型：" + std::string(InteractTargetName(target)));
    }
}

void Maindoorescape::Update() {
    WatchDoorKey();
    TimeHints();
    // Waits for the source to fall silent; with no escape sound the scene loads as soon as nothing
    // is playing. Clearing the flag keeps later frames from asking for the load again.
    if (isEscaping && !interactionAudioSource->isPlaying()) {
        platform::Log::Info("逃离完成，加载场景 2");
        platform::SceneManager::LoadScene(kExtraAreaScene);
        isEscaping = false;
    }
}

// Seen from afar, or simply near: the key counts as found once, whoever
// shows and hides it afterwards.
void Maindoorescape::WatchDoorKey() {
    if (hasCollectedDoorKey || !platform::Alive(doorKeyItem) || !doorKeyRenderer || !player) return;
    const float d = platform::Vector3::Distance(player->position(), doorKeyItem->transform().position());
    // With interactionDistance 2, nothing happens beyond 6; from 3 to 6 the key must be visible;
    // under 3 it is collected even unseen.
    if (d > 3 * interactionDistance) return;
    if (!(d < 1.5f * interactionDistance || doorKeyRenderer->isVisible())) return;
    hasCollectedDoorKey = true;
    doorKeyItem->SetActive(false);
    if (auto* proxy = doorKeyItem->GetComponent<InteractableProxy>()) proxy->SetEnabled(false);
    char distance[32];
    std::snprintf(distance, sizeof distance, "%.2f", static_cast<double>(d));
    platform::Log::Info(std::string("已拾取大门钥匙 (距离: ") + distance + ")");
}

// Time only runs while a hint is up. With a duration of 3, a hint shown at 0 and replaced at 2
// leaves the second up until about 5, since ShowHint resets the timer.
void Maindoorescape::TimeHints() {
    bool anyShown = false;
    for (platform::Image* hint : {wrongLockCountHintImage, padlockFailHintImage, combinationLockFailHintImage,
                                  boardFailHintImage, wireLockFailHintImage})
        anyShown = anyShown || (hint && hint->gameObject().activeSelf());
    if (!anyShown) return;
    hintTimer += platform::Time::deltaTime();
    if (hintTimer >= hintShowDuration) HideHints();
}

// An unset hint returns before HideHints, so one already on screen stays with its timer running.
// Otherwise the old hint goes first, and two are not shown together.
void Maindoorescape::ShowHint(platform::Image* hint) {
    if (!hint) return;
    HideHints();
    hint->gameObject().SetActive(true);
    hintTimer = 0;
}

// The list must match the one in TimeHints; a hint missing there would not time out when shown
// alone.
void Maindoorescape::HideHints() {
    for (platform::Image* hint : {wrongLockCountHintImage, padlockFailHintImage, combinationLockFailHintImage,
                                  boardFailHintImage, wireLockFailHintImage})
        if (hint) hint->gameObject().SetActive(false);
}

void Maindoorescape::PlaySound(const platform::AudioClip* clip) {
    if (clip && interactionAudioSource) interactionAudioSource->PlayOneShot(clip);
}

// Measures from tool to lock, up to and including interactionDistance; the player's own position
// is not used. The tool must also be visible. Its life is tested before the renderer is used,
// because that pointer was cached in Start.
bool Maindoorescape::NearLock(const GameObject* tool, const platform::Renderer* toolRenderer,
                              const GameObject* lock) const {
    if (!platform::Alive(tool) || !toolRenderer || !platform::Alive(lock)) return false;
    if (!toolRenderer->isVisible()) return false;
    return platform::Vector3::Distance(tool->transform().position(), lock->transform().position()) <=
           interactionDistance;
}

void Maindoorescape::HandleInteract(InteractTarget targetType) {
    // Once the escape begins all uses are ignored, so no unlock sound can prolong the wait in
    // Update. Tools have no action of their own below; they count through NearLock.
    if (mainDoorInteracted) return;
    switch (targetType) {
        case InteractTarget::Padlock: UsePadlock(); break;
        case InteractTarget::CombinationLock: UseCombinationLock(); break;
        case InteractTarget::Board: UseBoard(); break;
        case InteractTarget::WireLock: UseWireLock(false); break;
        case InteractTarget::WireLock2: UseWireLock(true); break;
        case InteractTarget::MainDoor: UseMainDoor(); break;
        default: break;
    }
}

void Maindoorescape::UsePadlock() {
    if (padlockUnlocked) return;
    if (!NearLock(padlockKey, padlockKeyRenderer, padlockObject)) {
        ShowHint(padlockFailHintImage);
        return;
    }
    PlaySound(padlockUnlockSound);
    if (padlockRb) padlockRb->SetKinematic(false);
    if (padlockLeverRb) padlockLeverRb->SetKinematic(false);
    padlockUnlocked = true;
}

void Maindoorescape::UseCombinationLock() {
    if (combinationLockUnlocked) return;
    if (!NearLock(passwordItem, passwordItemRenderer, combinationLockObject)) {
        ShowHint(combinationLockFailHintImage);
        return;
    }
    PlaySound(combinationLockUnlockSound);
    if (combinationLockRb) combinationLockRb->SetKinematic(false);
    // The clip name must match one in the lever's Animation; the unlock does not wait for it to
    // finish.
    if (combinationLockAnimation) combinationLockAnimation->Play("DlockAnim");
    combinationLockUnlocked = true;
}

// Takes two uses, each with the hammer near. The first makes the body non-kinematic and sets
// boardFirstHit, the second removes the hinge and sets boardUnlocked, and a third returns at once.
// The door needs boardUnlocked, so a swinging board still blocks it.
void Maindoorescape::UseBoard() {
    if (boardUnlocked) return;
    if (!NearLock(boardHammer, boardHammerRenderer, boardObject)) {
        ShowHint(boardFailHintImage);
        return;
    }
    if (!boardFirstHit) {
        PlaySound(boardFirstHitSound);
        if (boardRb) boardRb->SetKinematic(false);  // it swings on its hinge now
        boardFirstHit = true;
        return;
    }
    PlaySound(boardSecondHitSound);
    if (platform::Alive(boardHinge)) boardHinge->gameObject().RemoveComponent(*boardHinge);
    boardHinge = nullptr;
    boardUnlocked = true;
}

void Maindoorescape::UseWireLock(bool second) {
    // A reference, so setting cut at the end writes the flag of the chosen lock.
    bool& cut = second ? wireLock2Unlocked : wireLockUnlocked;
    if (cut) return;
    GameObject* lock = second ? wireLock2Object : wireLockObject;
    // Either pliers will do for either wire, and neither is used up.
    if (!NearLock(pliers1, pliers1Renderer, lock) && !NearLock(pliers2, pliers2Renderer, lock)) {
        ShowHint(wireLockFailHintImage);
        return;
    }
    PlaySound(second ? wireLock2CutSound : wireLockCutSound);
    SetShown(lock, false);
    SetShown(second ? brokenWire2Object : brokenWireObject, true);
    if (platform::Renderer* indicator = second ? target2ObjectRenderer : targetObjectRenderer)
        indicator->material.color = {0, 1, 0, 1};
    cut = true;
}

void Maindoorescape::UseMainDoor() {
    if (mainDoorInteracted) return;
    // All five flags are needed, in whatever order they were set. One missing shows the hint, and
    // the door can be tried again.
    if (!padlockUnlocked || !combinationLockUnlocked || !boardUnlocked || !wireLockUnlocked || !wireLock2Unlocked) {
        ShowHint(wrongLockCountHintImage);
        return;
    }
    // The test is whether the key object is active, not hasCollectedDoorKey. WatchDoorKey switches
    // it off on finding it, so it has to be active again by now; if not, the use ends with no hint
    // and the door stays usable.
    if (!platform::Alive(doorKeyItem) || !doorKeyItem->activeSelf()) return;
    mainDoorInteracted = true;
    // The source's own clip, not a one-shot: the scene change waits for it to end.
    if (escapeSound && interactionAudioSource) {
        interactionAudioSource->clip = escapeSound;
        interactionAudioSource->Play();
    }
    SetShown(blackoutImage, true);
    DisableEnemies();
    isEscaping = true;
}

void Maindoorescape::DisableEnemies() {
    if (enemyObjectsToDisable.empty()) {
        platform::Log::Warning("没有指定要禁用的敌人物体");
        return;
    }
    for (GameObject* enemy : enemyObjectsToDisable) {
        if (!platform::Alive(enemy)) continue;
        for (const auto& component : enemy->components()) {
            // This component is left on even if its object is listed, as its Update still has to
            // load the scene. The enemies' objects stay active; just their components go off.
            if (component.get() == this || component->destroyed()) continue;
            component->SetEnabled(false);
            platform::Log::Info("已禁用敌人对象 [" + enemy->name() + "] 上的脚本: " + component->className());
        }
    }
}

void Maindoorescape::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("padlockUnlocked", padlockUnlocked);
    sink.Field("combinationLockUnlocked", combinationLockUnlocked);
    sink.Field("boardFirstHit", boardFirstHit);
    sink.Field("boardUnlocked", boardUnlocked);
    sink.Field("wireLockUnlocked", wireLockUnlocked);
    sink.Field("wireLock2Unlocked", wireLock2Unlocked);
    sink.Field("hasCollectedDoorKey", hasCollectedDoorKey);
    sink.Field("mainDoorInteracted", mainDoorInteracted);
    sink.Field("isEscaping", isEscaping);
}

}  // namespace items
