/*
 * Swaps the player's body for the view under the bed and back. The trigger callbacks keep
 * playerInTrigger and show or hide the button, and both the key and the button lead to Toggle
 * while that flag is set. Toggle picks StartHide or StartEmerge from isUnderBed, the one record of
 * which side the player is on. Start subscribes to the button and OnDestroy takes the subscription
 * back.
 */
#include "player/HideUnderBedTrigger.h"

#include "items/WorldPresses.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace player {

namespace {

void SetShown(platform::GameObject* object, bool shown) {
    if (platform::Alive(object)) object->SetActive(shown);
}

// A new heading about the vertical axis, the tilt and roll kept.
void SetLocalYaw(platform::Transform& t, float yaw) {
    platform::Vector3 angles = t.localEulerAngles();
    angles.y = yaw;
    t.SetLocalEulerAngles(angles);
}

}  // namespace

void HideUnderBedTrigger::Start() {
    if (platform::Alive(hideButton)) hideButton->gameObject().SetActive(false);
    audioSource = gameObject().GetComponent<platform::AudioSource>();
    // A source is added only when there is a sound to play, and it must not start by itself.
    if (!audioSource && (hideSound || emergeSound)) {
        audioSource = &gameObject().AddComponent<platform::AudioSource>();
        audioSource->playOnAwake = false;
    }
    if (platform::Alive(hideButton)) {
        // The subscribed button is remembered apart from hideButton, so that OnDestroy
        // unsubscribes from the same one even if the public field has changed since.
        boundButton_ = hideButton;
        boundButton_->onClick.Subscribe(this, [this] { OnHideButtonClicked(); });
    }
}

void HideUnderBedTrigger::OnDestroy() {
    if (platform::Alive(boundButton_)) boundButton_->onClick.Unsubscribe(this);
    boundButton_ = nullptr;
}

// Switching the body off under the bed reports no leave, so the flag and
// the button stay for the way out.
void HideUnderBedTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    playerInTrigger = true;
    if (platform::Alive(hideButton)) hideButton->gameObject().SetActive(true);
    UpdateButtonSprite();
}

void HideUnderBedTrigger::OnTriggerExit(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    playerInTrigger = false;
    if (platform::Alive(hideButton)) hideButton->gameObject().SetActive(false);
}

void HideUnderBedTrigger::Update() {
    if (playerInTrigger && platform::Input::GetKeyDown(hideKey)) Toggle();
}

void HideUnderBedTrigger::OnHideButtonClicked() {
    if (playerInTrigger) Toggle();
}

void HideUnderBedTrigger::Toggle() {
    // Key and button presses both pass here, so this one check covers both ways in.
    if (!items::PressesReachTheWorld()) return;
    if (isUnderBed)
        StartEmerge();
    else
        StartHide();
}

void HideUnderBedTrigger::StartHide() {
    PlaySound(hideSound);
    SetShown(playerBody, false);
    if (platform::Alive(underBedObject)) {
        underBedObject->SetActive(true);
        // The yaw is set again on every entry, so the view starts from the same heading however
        // far it was turned last time.
        SetLocalYaw(underBedObject->transform(), underBedYaw);
    }
    for (platform::GameObject* ui : uiObjectsToHide) SetShown(ui, false);
    // The flag changes before the sprite is refreshed, because UpdateButtonSprite picks the
    // picture from it.
    isUnderBed = true;
    UpdateButtonSprite();
}

void HideUnderBedTrigger::StartEmerge() {
    PlaySound(emergeSound);
    if (platform::Alive(playerBody)) {
        playerBody->SetActive(true);
        SetLocalYaw(playerBody->transform(), emergeYaw);
    }
    SetShown(underBedObject, false);
    // Everything on the list is switched on, whether or not it was showing before the player hid.
    for (platform::GameObject* ui : uiObjectsToHide) SetShown(ui, true);
    isUnderBed = false;
    UpdateButtonSprite();
}

void HideUnderBedTrigger::UpdateButtonSprite() {
    if (!platform::Alive(hideButton)) return;
    if (auto* image = hideButton->gameObject().GetComponent<platform::Image>())
        image->sprite = isUnderBed ? emergeSprite : hideSprite;
}

void HideUnderBedTrigger::PlaySound(const platform::AudioClip* clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void HideUnderBedTrigger::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("isUnderBed", isUnderBed);
    sink.Field("playerInTrigger", playerInTrigger);
}

}  // namespace player
