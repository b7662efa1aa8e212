/*
 * Drives the first-person body: view, walking, crouching, footsteps, and what a fall does. Update
 * runs crouch input, then Look, then Movement, and stops short while isInjured is set. Movement
 * measures time in the air and hands a landing to the fall damage or auto-stand coroutine.
 * isAnimating locks crouching during a change of posture, and isCrouching decides the speed, the
 * button picture and whether the space overhead matters. Coroutines clear these flags after their
 * waits, so a flag set without its coroutine would lock the player.
 */
#include "player/PlayerMovement.h"

#include <cmath>
#include <optional>

#include "platform/animation/Animation.h"
#include "player/Controls.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSetter.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/Physics.h"
#include "platform/render/Cursor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/FixedTouchField.h"
#include "player/Joystick.h"

namespace player {

using platform::Vector3;

void PlayerMovement::Start() {
    controller = gameObject().GetComponent<platform::CharacterController>();
    if (!playerAnimation) playerAnimation = gameObject().GetComponent<platform::Animation>();
    if (!playerCamera) playerCamera = gameObject().scene().FindWithTag("MainCamera");
    if (airAudioSource) {
        airAudioSource->loop = true;
        airAudioSource->volume = 0;
        // FadeAudioIn gives up on a source without a clip, so the clip has to be in place before
        // the first fall.
        airAudioSource->clip = airSoundClip;
    }
    if (!footstepAudioSource) {
        footstepAudioSource = gameObject().GetComponent<platform::AudioSource>();
        if (!footstepAudioSource) {
            footstepAudioSource = &gameObject().AddComponent<platform::AudioSource>();
            footstepAudioSource->playOnAwake = false;
        }
    }
    currentMoveSpeed = walkSpeed;
    // Gives the first footstep measurement a real starting point, not the origin.
    lastPosition = transform().position();
    if (!useTouchControl) {
        platform::Cursor::lockState = platform::CursorLockMode::Locked;
        platform::Cursor::visible = false;
    }
}

void PlayerMovement::Update() {
    // The script's `look` command aims the view; the pitch is ours to keep, even while injured.
    if (const std::optional<float> pitch = platform::Input::scriptedLookPitch())
        xRotation = platform::Mathf::Clamp(*pitch, -lookXLimit, lookXLimit);
    // A scripted pitch that arrives while injured is stored above but reaches the camera only when
    // Look runs again.
    if (isInjured) return;
    HandleCrouchInput();
    Look();
    Movement();
    // Checked in every frame, because a crouched player can crawl under or out from under an
    // obstacle without touching the crouch key.
    if (!isAnimating) SetCrouchButtonState(!(isCrouching && CheckHeadObstacle()));
}

// Mouse and touch values are taken as this frame's movement, while pad and gyro values are rates
// and are multiplied by the frame time. The sources add up, so a pad can turn the view together
// with the mouse.
void PlayerMovement::Look() {
    float yaw = 0;
    float pitch = 0;
    if (!useTouchControl) {
        yaw = platform::Input::GetAxis("Mouse X") * mouseSensitivity;
        pitch = platform::Input::GetAxis("Mouse Y") * mouseSensitivity * (Controls::InvertMouseY() ? -1.0f : 1.0f);
    } else if (fixedTouchField && fixedTouchField->Pressed) {
        yaw = fixedTouchField->TouchDist.x * touchSensitivity;
        pitch = fixedTouchField->TouchDist.y * touchSensitivity;
    }
    // The pad's right stick turns at its own speed, in degrees a second at full tilt.
    if (platform::Input::padConnected()) {
        const float turn = Controls::PadLookSpeed() * platform::Time::deltaTime();
        yaw += platform::Input::GetPadAxis(platform::PadAxis::RightX) * turn;
        pitch += platform::Input::GetPadAxis(platform::PadAxis::RightY) * turn * (Controls::PadInvertY() ? -1.0f : 1.0f);
    }
    if (useTouchControl && useGyroLook) {
        const platform::Vector2 turned = platform::Input::gyroRate() * (platform::Time::deltaTime() * gyroSensitivity);
        yaw += turned.x;
        pitch += turned.y;
    }
    // A positive pitch lowers xRotation. With a limit of 80, an angle of 78 and a pitch of -5 give
    // 83, which is held at 80.
    xRotation = platform::Mathf::Clamp(xRotation - pitch, -lookXLimit, lookXLimit);
    if (playerCamera) playerCamera->transform().SetLocalRotation(platform::Quaternion::Euler(xRotation, 0, 0));
    // Yaw turns the whole body and pitch only the camera, so the walking direction follows the
    // heading but never tilts with the view.
    if (yaw != 0) transform().Rotate(Vector3::up(), yaw);
}

void PlayerMovement::Movement() {
    if (!canMove) return;
    isGrounded = controller && controller->isGrounded();
    AirTimeAndLanding();
    // A hard landing handled just above may already have set isInjured, and the body must then
    // stay put for this frame.
    if (isInjured) return;

    const float dt = platform::Time::deltaTime();
    footstepTimer += dt;
    float h = platform::Input::GetAxis("Horizontal");
    float v = platform::Input::GetAxis("Vertical");
    // A stick out of its centre replaces the keyboard axes and is not added to them; a centred one
    // leaves them in force.
    if (joystick && !(joystick->inputVector == platform::Vector2::zero())) {
        h = joystick->inputVector.x;
        v = joystick->inputVector.y;
    }
    if (!controller) return;
    // Not normalised: both keyboard axes together are meant to be faster.
    controller->Move((transform().right() * h + transform().forward() * v) * (currentMoveSpeed * dt));
    if (isGrounded) {
        // The steady push down keeps the body in contact with the floor, for instance when it
        // walks down a slope.
        controller->Move(Vector3::down() * (groundStickForce * dt));
        FootstepStep(h, v);
    } else {
        // gravity works as a speed here: at 10, a 0.02 second frame lowers the body by 0.2,
        // however long it has been falling. That is why landings are judged by airTime and not by
        // speed.
        controller->Move(Vector3::down() * (gravity * dt));
        nextFootstepDistance = 0;
    }
    lastPosition = transform().position();
}

void PlayerMovement::OnControllerColliderHit(const platform::ControllerColliderHit& hit) {
    // A normal with y above 0.7 belongs to a surface tilted less than about 45 degrees, so walls
    // do not count as ground. Movement overwrites the flag from the controller at its next run.
    if (hit.normal.y > 0.7f) isGrounded = true;
}

void PlayerMovement::AirTimeAndLanding() {
    if (!isGrounded) {
        // The flag is set at once and cleared only when a fade-out ends, so the sound starts once
        // per fall and not again in each airborne frame.
        if (!isAirAudioPlaying && !isInjured && airAudioSource && airSoundClip) {
            if (currentAirAudioSequence) StopCoroutine(currentAirAudioSequence);
            isAirAudioPlaying = true;
            currentAirAudioSequence = StartCoroutine(FadeAudioIn(airAudioSource, airSoundFadeDuration));
        }
        airTime += platform::Time::deltaTime();
        return;
    }
    // Zero means the body was already standing, so the code below runs once per landing; airTime
    // is reset at the end for that reason.
    if (airTime <= 0) return;
    if (isAirAudioPlaying && airAudioSource) StopAirSound(airSoundFadeDuration, true);
    // With thresholds of 2 and 1 seconds, a fall of 2.5 hurts, one of 1.5 only stands a crouched
    // player up, and one of 0.5 does neither.
    if (airTime > fallDamageThreshold && !isInjured) {
        StartCoroutine(HandleFallDamage());
    } else if (airTime > autoStandThreshold && isCrouching && !isAnimating && !isInjured) {
        StartCoroutine(AutoStand());
    }
    airTime = 0;
}

// Callers check airAudioSource first, because the completion callback uses it. With keepHandle the
// new fade can itself be stopped by a later call; without it the fade runs to its end.
void PlayerMovement::StopAirSound(float duration, bool keepHandle) {
    if (currentAirAudioSequence) StopCoroutine(currentAirAudioSequence);
    platform::AudioSource* source = airAudioSource;
    platform::RoutineHandle h = StartCoroutine(FadeAudioOut(source, duration, [this, source] {
        isAirAudioPlaying = false;
        source->Stop();
    }));
    if (keepHandle) currentAirAudioSequence = h;
}

void PlayerMovement::FootstepStep(float h, float v) {
    const float d = Vector3::Distance(transform().position(), lastPosition);
    if (d <= 0.1f) return;
    nextFootstepDistance += d;
    float required = baseFootstepDistance;
    const float f = std::sqrt(h * h + v * v) * currentMoveSpeed / walkSpeed;
    // Slower movement needs more ground per step: half a tilt at walking speed gives f = 0.5 and
    // doubles the distance, while both axes at full give about 1.41 and shorten it to about 0.71
    // of the base.
    if (currentMoveSpeed > 0 && f > 0) required = baseFootstepDistance / f;
    // The interval sets a floor on the time between steps; distance goes on adding up until it has
    // passed.
    if (nextFootstepDistance >= required && footstepTimer >= minFootstepInterval) {
        PlayFootstep();
        footstepTimer = 0;
        nextFootstepDistance = 0;
    }
}

void PlayerMovement::PlayFootstep() {
    if (!footstepAudioSource || footstepClips.empty()) return;
    const int i = platform::Random::Range(0, static_cast<int>(footstepClips.size()));
    footstepAudioSource->clip = footstepClips[i];
    footstepAudioSource->Play();
}

// Switching movement off also stops gravity and the count of air time, since Movement returns
// before both. Looking and crouching go on.
void PlayerMovement::SetCanMove(bool moveEnabled) {
    canMove = moveEnabled;
    platform::Log::Info(std::string("玩家移动功能已设置为: ") + (moveEnabled ? "启用" : "禁用"));
}

void PlayerMovement::HandleCrouchInput() {
    if (isAnimating || !platform::Input::GetKeyDown(crouchKey)) return;
    if (isCrouching && CheckHeadObstacle()) return;
    TryCrouch();
}

void PlayerMovement::TryCrouch() {
    if (isAnimating) return;
    if (isCrouching && CheckHeadObstacle()) {
        SetCrouchButtonState(false);
        return;
    }
    // Posture and speed change at once, while isAnimating keeps a second change out until the wait
    // below has ended.
    isCrouching = !isCrouching;
    isAnimating = true;
    SetCrouchButtonState(false);
    if (isCrouching) {
        currentMoveSpeed = crouchSpeed;
        PlayCrouchSound(crouchClip);
        if (playerAnimation) playerAnimation->Play(crouchAnimName);
    } else {
        currentMoveSpeed = walkSpeed;
        PlayCrouchSound(standClip);
        PlayStandAnimation();
    }
    StartCoroutine(WaitForAnimationFinish(0.3f));
}

void PlayerMovement::PlayCrouchSound(const platform::AudioClip* clip) {
    if (crouchAudioSource && clip) crouchAudioSource->PlayOneShot(clip);
}

void PlayerMovement::PlayStandAnimation() {
    if (playerAnimation) playerAnimation->Play(standAnimName);
}

platform::Routine PlayerMovement::WaitForAnimationFinish(float waitTime) {
    co_await platform::WaitForSeconds(waitTime);
    isAnimating = false;
    // The obstacle is checked after the wait, as the player may have moved under something in the
    // meantime.
    SetCrouchButtonState(!(isCrouching && CheckHeadObstacle()));
}

Vector3 PlayerMovement::GetHeadCheckCenter() const {
    // Raising the centre by half the height makes the box start at the body's position: a height
    // of 2 puts the centre 1 up and the box from 0 to 2.
    return transform().position() + Vector3::up() * (headCheckHeight / 2);
}

Vector3 PlayerMovement::GetHeadCheckHalfExtents() const {
    return {headCheckWidth / 2, headCheckHeight / 2, headCheckDepth / 2};
}

bool PlayerMovement::CheckHeadObstacle() const {
    // An empty layer mask turns the check off, and standing up is then never refused.
    if (obstacleLayer == 0) return false;
    // The box stays aligned with the world axes, so turning the body does not change what it
    // touches.
    return platform::Physics::CheckBox(GetHeadCheckCenter(), GetHeadCheckHalfExtents(),
                                       platform::Quaternion::identity(), obstacleLayer);
}

void PlayerMovement::SetCrouchButtonState(bool isInteractable) {
    if (!crouchButton) return;
    auto* image = dynamic_cast<platform::Image*>(crouchButton->targetGraphic);
    if (!image) image = crouchButton->gameObject().GetComponent<platform::Image>();
    if (image) {
        // The picture is updated before the early return below, because the posture can change
        // while the button's state does not. A zero texture leaves the current picture.
        const platform::TextureId picture = isCrouching ? crouchSprite : standSprite;
        if (picture) image->sprite = picture;
    }
    if (crouchButton->interactable == isInteractable) return;
    crouchButton->interactable = isInteractable;
    if (image) image->color = isInteractable ? platform::Color(1, 1, 1, 1) : platform::Color(0.5f, 0.5f, 0.5f, 1);
}

void PlayerMovement::HideUIObjects(bool hide) {
    for (platform::GameObject* o : uiObjectsToHide)
        if (platform::Alive(o)) o->SetActive(!hide);
}

platform::Routine PlayerMovement::AutoStand() {
    if (CheckHeadObstacle()) {
        platform::Log::Info("头顶有障碍物，无法自动站立");
        co_return;
    }
    co_await platform::NextFrame();
    // Another crouch change or an injury may have begun during the frame waited, and either takes
    // precedence over standing up.
    if (!isCrouching || isInjured || isAnimating) co_return;
    isCrouching = false;
    isAnimating = true;
    currentMoveSpeed = walkSpeed;
    SetCrouchButtonState(false);
    PlayCrouchSound(standClip);
    PlayStandAnimation();
    co_await platform::WaitForSeconds(0.3f);
    isAnimating = false;
    SetCrouchButtonState(!(isCrouching && CheckHeadObstacle()));
}

platform::Routine PlayerMovement::HandleFallDamage() {
    isInjured = true;
    // The landing has usually just begun the normal fade-out, and isAirAudioPlaying stays set
    // while it runs, so this replaces it with a 0.1 second one.
    if (isAirAudioPlaying && airAudioSource) StopAirSound(0.1f, false);

    bool shouldStand = false;
    if (isCrouching && !isAnimating && !CheckHeadObstacle()) {
        shouldStand = true;
        isCrouching = false;
        currentMoveSpeed = walkSpeed;
        SetCrouchButtonState(false);
        PlayStandAnimation();
    }
    HideUIObjects(true);

    // The injury lasts as long as the head animation, say 1.2 seconds for a clip of that length;
    // half a second stands in when there is no clip.
    float wait = 0.5f;
    if (playerHeadAnimation && !fallDamageAnimName.empty()) {
        if (const platform::AnimationClip* clip = playerHeadAnimation->GetClip(fallDamageAnimName)) {
            playerHeadAnimation->Play(fallDamageAnimName);
            wait = clip->length;
        } else {
            platform::Log::Warning("找不到名为 " + fallDamageAnimName + " 的动画片段");
        }
    }
    if (fallDamageAudioSource && fallDamageSound) fallDamageAudioSource->PlayOneShot(fallDamageSound);

    co_await platform::WaitForSeconds(wait);
    isInjured = false;
    HideUIObjects(false);
    if (shouldStand) {
        co_await platform::WaitForSeconds(0.3f);
        isAnimating = false;
    }
    SetCrouchButtonState(!(isCrouching && CheckHeadObstacle()));
}

platform::Routine PlayerMovement::FadeAudioIn(platform::AudioSource* source, float duration) {
    if (!source || !source->clip) co_return;
    // Silenced before Play so that the sound does not start with a burst. A duration of zero skips
    // the loop, and with it the division, and goes straight to full volume.
    source->volume = 0;
    source->Play();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime();
        source->volume = platform::Mathf::Clamp01(elapsed / duration);
        co_await platform::NextFrame();
    }
    source->volume = 1;
}

platform::Routine PlayerMovement::FadeAudioOut(platform::AudioSource* source, float duration,
                                               std::function<void()> onComplete) {
    if (!source) {
        if (onComplete) onComplete();
        co_return;
    }
    // Fading from the present volume avoids a jump when a fade-in was cut short: from 0.4, halfway
    // through is 0.2.
    const float start = source->volume;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime();
        source->volume = start * (1 - platform::Mathf::Clamp01(elapsed / duration));
        co_await platform::NextFrame();
    }
    source->volume = 0;
    source->Stop();
    // Called after the source has stopped, so the flag cleared by StopAirSound's callback falls
    // only once the sound is over.
    if (onComplete) onComplete();
}

void PlayerMovement::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("canMove", canMove);
    sink.Field("isGrounded", isGrounded);
    sink.Field("isCrouching", isCrouching);
    sink.Field("isAnimating", isAnimating);
    sink.Field("isInjured", isInjured);
    sink.Field("isAirAudioPlaying", isAirAudioPlaying);
    sink.Field("airTime", airTime);
    sink.Field("xRotation", xRotation);
    sink.Field("currentMoveSpeed", currentMoveSpeed);
}

void PlayerMovement::SettableFields(platform::FieldSetter& setter) {
    setter.Field("mouseSensitivity", mouseSensitivity);
    setter.Field("touchSensitivity", touchSensitivity);
    setter.Field("useGyroLook", useGyroLook);
    setter.Field("gyroSensitivity", gyroSensitivity);
    // currentMoveSpeed holds a copy, so a new walking or crouching speed is taken up at the next
    // change of posture.
    setter.Field("walkSpeed", walkSpeed);
    setter.Field("crouchSpeed", crouchSpeed);
    setter.Field("fallDamageThreshold", fallDamageThreshold);
    setter.Field("autoStandThreshold", autoStandThreshold);
}

}  // namespace player
