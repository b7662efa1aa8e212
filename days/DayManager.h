#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class AudioSource;
class GameObject;
class Image;
class Transform;
}  // namespace platform

namespace days {

// Runs the house as a string of days: each starts behind a black screen with
// the day's title card and the wake-up from bed, then hands control to the
// player and switches the enemies on; past the last day the game is over.
class DayManager : public platform::Behaviour {
public:
    int currentDay = 1;
    int maxDays = 5;
    // Named in the log at each day start when set.
    std::string difficultyName;
    std::vector<platform::Image*> dayImages;
    platform::Image* blackoutImage = nullptr;
    platform::GameObject* gameOverPanel = nullptr;
    std::vector<platform::GameObject*> playerUIs;
    float blackoutFadeDuration = 1.5f;
    float gameOverFadeDuration = 2;
    platform::GameObject* wakeUpCamera = nullptr;
    platform::GameObject* playerBody = nullptr;
    platform::Transform* spawnPoint = nullptr;
    platform::Behaviour* playerMovementScript = nullptr;
    std::vector<platform::GameObject*> enemyObjects;
    std::string aiScriptName = "EnemyAI";
    bool autoFindDisabledAI = true;
    bool enableNavMeshAgent = true;
    platform::AudioSource* dayAudioSource = nullptr;
    platform::AudioSource* wakeUpAudioSource = nullptr;
    platform::Animation* wakeUpCameraAnim = nullptr;
    std::string wakeUpAnimName1 = "PlayerInBed";
    std::string wakeUpAnimName2 = "PlayerInBed2";
    std::string wakeUpAnimName3Plus = "PlayerInBed3";

    // Starts the next day's sequence for the current `currentDay`.
    void TriggerNextDay();
    void SetPlayerUIActive(bool isActive);

    // A death shows the capture behind a clear blackout, fades it to black,
    // then ends the day.
    // True while a wake-up, a death or the game over covers the screen.
    bool BlackoutShowing() const;
    void ShowClearBlackout();
    // A timed sequence for the dying player to run and wait on; the blackout
    // may be gone by any frame of it, so each frame looks again.
    platform::Routine FadeInBlackout(float duration);
    // Counts the day up and starts the next one, or the game over past the last day.
    void EndDayByDeath();

    void ExposeFields(platform::FieldSink& sink) const override;
    void SettableFields(platform::FieldSetter& setter) override;

protected:
    void Start() override;

private:
    platform::Routine StartDaySequence();
    platform::Routine GameOverSequence();
    platform::Routine FadeOutBlackout();
    platform::Routine FadeImage(platform::Image* img, float fromAlpha, float toAlpha, float duration);
    static void SetImageAlpha(platform::Image* img, float alpha);
    void EnableAllEnemyAIAndNavMesh();
    void EnableAIScriptOnObject(platform::GameObject& obj);
    void EnableNavMeshAgentOnObject(platform::GameObject& obj);
    void DisableAllEnemyAIAndNavMesh();
};

}  // namespace days
