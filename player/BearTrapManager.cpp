/*
 * Holds one capture at a time. TrapPlayer records the trap and stops the movement script, Update
 * then follows the aim and the hold on each frame, and a full hold leads to FreePlayer, which
 * gives movement back and opens the trap. ResetAllStates is the common way back to the free state:
 * it runs at start, before a new capture, after a release and when the manager is disabled during
 * a capture.
 */
#include "player/BearTrapManager.h"

#include <string>

#include "platform/core/FieldSetter.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "player/BearTrap.h"
#include "player/PlayerMovement.h"

namespace player {

using platform::Input;

namespace {

// Gives null both for a dead script and for one of another class, so callers need a single test.
// Alive comes first because dynamic_cast reads the object itself.
PlayerMovement* AsMovement(platform::Behaviour* script) {
    return platform::Alive(script) ? dynamic_cast<PlayerMovement*>(script) : nullptr;
}

// A touch counts as down in any phase but Ended, so a finger resting still keeps the hold going.
bool PrimaryPointerDown() {
    if (Input::GetMouseButton(0)) return true;
    for (const platform::Touch& t : Input::touches())
        if (t.phase != platform::Touch::Phase::Ended) return true;
    return false;
}

bool PrimaryPointerUp() {
    if (Input::GetMouseButtonUp(0)) return true;
    for (const platform::Touch& t : Input::touches())
        if (t.phase == platform::Touch::Phase::Ended) return true;
    return false;
}

// The first touch takes precedence over the mouse; with two fingers down only the first is tested
// against the button.
platform::Vector2 PointerPosition() {
    const auto& touches = Input::touches();
    return touches.empty() ? Input::mousePosition() : touches.front().position;
}

}  // namespace

void BearTrapManager::Start() {
    ResetAllStates();
    if (!playerCamera) platform::Log::Error("必须赋值玩家摄像机！");
    if (!releaseButton) platform::Log::Error("必须赋值解除按钮！");
    if (!progressBar) platform::Log::Error("必须赋值进度条！");
}

void BearTrapManager::OnDisable() {
    // Without this return, disabling an idle manager would switch movement on even where other
    // code had turned it off.
    if (!isPlayerTrapped) return;
    // The trap stays shut, but a switched-off manager can no longer free the player.
    if (PlayerMovement* movement = AsMovement(playerMovementScript)) movement->SetCanMove(true);
    ResetAllStates();
}

// The trap must not be null, as it is used without a check. The reset comes first so that progress
// from an earlier hold cannot count towards this one. A missing or unsuitable movement script only
// logs a warning: the capture still stands and must be held off as usual.
void BearTrapManager::TrapPlayer(platform::GameObject* player, BearTrap* trap) {
    ResetAllStates();
    isPlayerTrapped = true;
    currentPlayer = player;
    currentTrappedTrap = trap;
    trap->Trigger(player);
    if (PlayerMovement* movement = AsMovement(playerMovementScript)) {
        movement->SetCanMove(false);
        platform::Log::Info("玩家移动功能已禁用");
    } else if (playerMovementScript) {
        platform::Log::Warning("playerMovementScript 不是 PlayerMovement 类型！");
    } else {
        platform::Log::Warning("未赋值玩家移动脚本！");
    }
    platform::Log::Info("玩家被新陷阱夹住！陷阱ID：" + std::to_string(trap->trapId()));
}

void BearTrapManager::Update() {
    if (!isPlayerTrapped || !platform::Alive(currentTrappedTrap)) return;

    if (AimsAtTrap()) {
        SetReleaseControlsShown(true);
    } else {
        SetReleaseControlsShown(false);
        // Looking away throws the hold away: after 2.9 of 3 seconds the player starts again from
        // 0.
        ResetProgress();
    }
    if (!isButtonVisible) return;

    // The pointer has to be on the button, while the key needs only the aim tested above.
    const bool holding = (PrimaryPointerDown() && PointerOverReleaseButton()) || Input::GetKey(releaseKey);
    if (holding) {
        heldSeconds_ += platform::Time::deltaTime();
        // With a releaseDuration of 3, 1.5 held seconds give 0.5 and a half-full bar. The clamp
        // keeps the last frame's overshoot from passing 1.
        currentProgress = platform::Mathf::Clamp01(static_cast<float>(heldSeconds_ / releaseDuration));
        if (progressBar) progressBar->SetFillAmount(currentProgress);
        if (currentProgress >= 1) FreePlayer();
    } else if (PrimaryPointerUp() || Input::GetKeyUp(releaseKey)) {
        // Only letting go clears the hold. A pointer that slides off the button while still
        // pressed reaches neither branch, so progress stands still and goes on when it returns.
        ResetProgress();
    }
}

// Casts a ray through the middle of the screen, at most aimDistance long. A hit on the trap's
// object or on a direct child of it counts, a hit on a grandchild does not. It uses
// currentTrappedTrap unchecked, relying on Update having found it alive.
bool BearTrapManager::AimsAtTrap() const {
    if (!platform::Alive(playerCamera)) return false;
    const platform::Ray ray = playerCamera->ScreenPointToRay(
        {static_cast<float>(platform::Screen::width() / 2), static_cast<float>(platform::Screen::height() / 2)});
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(ray.origin, ray.direction, hit, aimDistance)) return false;
    const platform::GameObject* object = hit.gameObject();
    if (!object) return false;
    const platform::GameObject* trapObject = &currentTrappedTrap->gameObject();
    const platform::Transform* parent = object->transform().parent();
    return object == trapObject || (parent && &parent->gameObject() == trapObject);
}

bool BearTrapManager::PointerOverReleaseButton() const {
    if (!platform::Alive(releaseButton)) return false;
    if (!releaseButton->gameObject().GetComponentInParent<platform::Canvas>()) return false;
    // Only the button's own rectangle counts, not its label.
    for (platform::GameObject* hit : platform::Ui::Raycast(PointerPosition()))
        if (hit == &releaseButton->gameObject()) return true;
    return false;
}

void BearTrapManager::SetReleaseControlsShown(bool shown) {
    if (platform::Alive(releaseButton)) releaseButton->gameObject().SetActive(shown);
    if (platform::Alive(progressBar)) progressBar->gameObject().SetActive(shown);
    // Set even when the widgets are missing, so the release key still works without a button or
    // bar.
    isButtonVisible = shown;
}

void BearTrapManager::ResetProgress() {
    // Must be cleared along with currentProgress, which Update works out afresh from these
    // seconds.
    heldSeconds_ = 0;
    currentProgress = 0;
    if (platform::Alive(progressBar)) progressBar->SetFillAmount(0);
}

void BearTrapManager::ResetAllStates() {
    isPlayerTrapped = false;
    currentPlayer = nullptr;
    currentTrappedTrap = nullptr;
    ResetProgress();
    SetReleaseControlsShown(false);
}

void BearTrapManager::FreePlayer() {
    if (PlayerMovement* movement = AsMovement(playerMovementScript)) {
        movement->SetCanMove(true);
        platform::Log::Info("玩家移动功能已恢复");
    }
    // Has to come before ResetAllStates, which forgets the trap.
    if (platform::Alive(currentTrappedTrap)) currentTrappedTrap->Release();
    ResetAllStates();
    platform::Log::Info("陷阱解除，玩家可再次被其他陷阱夹住");
}

void BearTrapManager::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("isPlayerTrapped", isPlayerTrapped);
    sink.Field("isButtonVisible", isButtonVisible);
    sink.Field("currentProgress", currentProgress);
}

void BearTrapManager::SettableFields(platform::FieldSetter& setter) {
    setter.Field("releaseDuration", releaseDuration);
}

}  // namespace player
