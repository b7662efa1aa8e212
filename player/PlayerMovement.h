/*
 * Declares the state and the steps of a first-person body. Tuning values and running state sit
 * side by side as public fields, so other code can read and write both, while the per-frame steps
 * are private. Sequences that take time are routines, which can spread over several frames. Engine
 * objects are held as raw pointers that start null, and no destructor is declared, so destroying
 * this component does not delete them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Key.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/render/TextureId.h"

namespace platform {
// Forward declarations are enough here because the header uses these types through pointers alone;
// code that calls into one of them needs its full header.
class Animation;
class AudioClip;
class AudioSource;
class Button;
class CharacterController;
class GameObject;
}  // namespace platform

namespace player {

class FixedTouchField;
class Joystick;

// The first-person controller on the player's body: look, walk, footsteps,
// crouch and stand, the head-obstacle test, air time, the air sound and
// fall damage.
class PlayerMovement : public platform::Behaviour {
public:
    bool useTouchControl = false;
    platform::GameObject* playerCamera = nullptr;
    float mouseSensitivity = 2;
    float touchSensitivity = 0.1f;
    // Touch scheme: the device's own turning turns the view too, `gyroSensitivity` degrees per degree.
    bool useGyroLook = false;
    // At 1 the view turns as far as the device does; at 0.5 a 30 degree turn of the device would
    // turn the view by 15.
    float gyroSensitivity = 1;
    float lookXLimit = 80;
    float xRotation = 0;
    FixedTouchField* fixedTouchField = nullptr;

    float walkSpeed = 5;
    float crouchSpeed = 1;
    // Starts at the same 5 as walkSpeed but as its own literal, so a new default for walkSpeed
    // does not carry over to this one.
    float currentMoveSpeed = 5;
    float gravity = 10;
    float groundStickForce = 15;

    // Starts empty, so a pick from it has to allow for a size of zero.
    std::vector<const platform::AudioClip*> footstepClips;
    float baseFootstepDistance = 0.8f;
    float minFootstepInterval = 0.5f;
    platform::AudioSource* footstepAudioSource = nullptr;
    float nextFootstepDistance = 0;
    float footstepTimer = 0;
    platform::Vector3 lastPosition;

    Joystick* joystick = nullptr;

    platform::Animation* playerAnimation = nullptr;
    // These two are string data, so the compiler cannot notice a spelling that no longer matches
    // an animation's name.
    std::string crouchAnimName = "PlayerHukarSig";
    std::string standAnimName = "PlayerReserSig";
    platform::Key crouchKey = platform::Key::C;
    bool isCrouching = false;
    bool isAnimating = false;
    float headCheckHeight = 1;
    float headCheckWidth = 0.5f;
    float headCheckDepth = 0.5f;
    int obstacleLayer = 0;
    platform::Button* crouchButton = nullptr;
    platform::TextureId standSprite = 0;
    platform::TextureId crouchSprite = 0;
    platform::AudioSource* crouchAudioSource = nullptr;
    const platform::AudioClip* crouchClip = nullptr;
    const platform::AudioClip* standClip = nullptr;
    float fallDamageThreshold = 0.36f;
    float autoStandThreshold = 0.2f;
    platform::Animation* playerHeadAnimation = nullptr;
    std::string fallDamageAnimName = "playerLandBad";
    platform::AudioSource* fallDamageAudioSource = nullptr;
    const platform::AudioClip* fallDamageSound = nullptr;
    platform::AudioSource* airAudioSource = nullptr;
    const platform::AudioClip* airSoundClip = nullptr;
    float airSoundFadeDuration = 0.3f;
    std::vector<platform::GameObject*> uiObjectsToHide;
    float airTime = 0;
    bool isInjured = false;
    bool isAirAudioPlaying = false;

    bool canMove = true;
    platform::CharacterController* controller = nullptr;
    bool isGrounded = false;
    // Holds one handle at a time: storing a new one replaces the old, which then can no longer be
    // used from here to stop its sequence.
    platform::RoutineHandle currentAirAudioSequence;

    // The field canMove is public as well, and code that writes it directly skips the body of this
    // method.
    void SetCanMove(bool moveEnabled);
    bool GetCanMove() const { return canMove; }
    bool GetIsCrouching() const { return isCrouching; }
    bool GetIsInjured() const { return isInjured; }

    void TryCrouch();
    // Const like its two box helpers, so asking about headroom leaves the fields of this component
    // as they are.
    bool CheckHeadObstacle() const;
    platform::Vector3 GetHeadCheckCenter() const;
    // Half extents run from the center to a face, so the full box is twice this size on each axis.
    platform::Vector3 GetHeadCheckHalfExtents() const;
    int GetObstacleLayer() const { return obstacleLayer; }
    void HandleCrouchInput();
    void SetCrouchButtonState(bool isInteractable);
    void HideUIObjects(bool hide);

    platform::Routine WaitForAnimationFinish(float waitTime);
    platform::Routine AutoStand();
    platform::Routine HandleFallDamage();
    platform::Routine FadeAudioIn(platform::AudioSource* source, float duration);
    // The callback is taken by value, so the routine has its own copy; whatever that copy captures
    // by reference must still outlive the fade.
    platform::Routine FadeAudioOut(platform::AudioSource* source, float duration, std::function<void()> onComplete);

    void OnControllerColliderHit(const platform::ControllerColliderHit& hit) override;
    void ExposeFields(platform::FieldSink& sink) const override;
    void SettableFields(platform::FieldSetter& setter) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Look();
    void Movement();
    void AirTimeAndLanding();
    void FootstepStep(float h, float v);
    void PlayFootstep();
    void PlayCrouchSound(const platform::AudioClip* clip);
    void PlayStandAnimation();
    void StopAirSound(float duration, bool keepHandle);
};

}  // namespace player
