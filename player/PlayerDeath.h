#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {
class Animation;
class Image;
class Transform;
}  // namespace platform

namespace days {
class DayManager;
}
namespace items {
class ItemPickupSystem;
}

namespace player {

// Ends the day when the hunter catches the player: the capture is shown at
// once, then behind a black screen the house is put back for the next day.
class PlayerDeath : public platform::Behaviour {
public:
    bool debugKillPlayer = false;
    bool useSecondDeathMode = false;
    days::DayManager* dayManager = nullptr;
    platform::Image* bloodScreenImage = nullptr;
    platform::Animation* playerCameraAnim = nullptr;
    std::string deathAnimName = "PlayerDie";
    platform::Transform* playerCameraTransform = nullptr;
    platform::Transform* playerBodyTransform = nullptr;
    items::ItemPickupSystem* itemPickupSystem = nullptr;
    std::vector<platform::Transform*> enemyTransforms;
    std::vector<platform::Behaviour*> enemyAIScripts;
    std::vector<platform::Transform*> enemySpawnPoints;
    bool closeAllDoorsOnDeath = true;
    // Where the camera rests on its rig and which way the body faces at the
    // spawn point: they belong to the rig, so a rig of another shape sets its own.
    platform::Vector3 cameraLocalPositionAfterDeath{0, 0.1416802f, 0};
    platform::Vector3 bodyEulerAfterDeath{0, -90, 0};

    void Die();
    void EnableAllEnemyAI();

    void ExposeFields(platform::FieldSink& sink) const override;
    void SettableFields(platform::FieldSetter& setter) override;

    static constexpr float deathShowSeconds = 2;
    static constexpr float fadeToBlackSeconds = 1.5f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool BlackoutShowing() const;
    void DropHeldItem();
    platform::Routine DeathTransition();
    void CloseOpenDoors();
    void ResetEnemies();
    void ResetPlayer();
};

}  // namespace player
