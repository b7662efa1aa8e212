#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Key.h"

namespace platform {
class Button;
class Camera;
class GameObject;
class Image;
}  // namespace platform

namespace player {

class BearTrap;

// Holds the player's capture by a leg trap: walking is off until the player
// aims at the trap and holds the release control for releaseDuration seconds.
class BearTrapManager : public platform::Behaviour {
public:
    // Must be a PlayerMovement to be frozen; any other class only earns a warning.
    platform::Behaviour* playerMovementScript = nullptr;
    platform::Camera* playerCamera = nullptr;
    platform::GameObject* currentPlayer = nullptr;
    bool isPlayerTrapped = false;
    BearTrap* currentTrappedTrap = nullptr;
    platform::Image* progressBar = nullptr;
    platform::Button* releaseButton = nullptr;
    bool isButtonVisible = false;
    float releaseDuration = 3;
    platform::Key releaseKey = platform::Key::F;
    float currentProgress = 0;

    void TrapPlayer(platform::GameObject* player, BearTrap* trap);

    void ExposeFields(platform::FieldSink& sink) const override;
    void SettableFields(platform::FieldSetter& setter) override;

    static constexpr float aimDistance = 10;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool AimsAtTrap() const;
    bool PointerOverReleaseButton() const;
    void SetReleaseControlsShown(bool shown);
    void ResetProgress();
    void ResetAllStates();
    void FreePlayer();

    // Summed in double: adding frame/duration fractions in float falls just
    // short of 1 after exactly releaseDuration seconds and frees a frame late.
    double heldSeconds_ = 0;
};

}  // namespace player
