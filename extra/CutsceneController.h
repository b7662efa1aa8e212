#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace platform {
class Animation;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace extra {

// The arrival in the extra area, seen through its own camera: a door opens
// and shuts, the madman and a wall appear, then the player gets the view
// back and the madman is let loose.
class CutsceneController : public platform::Behaviour {
public:
    platform::GameObject* doorObject = nullptr;
    std::string openDoorAnimationName = "EsDoorOp";
    std::string closeDoorAnimationName = "DoorClq";
    const platform::AudioClip* doorOpenSound = nullptr;
    const platform::AudioClip* doorCloseSound = nullptr;
    platform::GameObject* enemyObject = nullptr;
    platform::Behaviour* enemyAI = nullptr;
    platform::GameObject* wallObject = nullptr;
    platform::GameObject* cutsceneCamera = nullptr;
    platform::GameObject* playerObject = nullptr;
    float initialDelay = 0.5f;
    float afterDoorOpenDelay = 1;
    float afterDoorCloseDelay = 1;
    float afterEnemyShowDelay = 2;
    float soundVolume = 1;
    platform::Animation* doorAnimation = nullptr;
    platform::AudioSource* audioSource = nullptr;

protected:
    void Start() override;

private:
    platform::Routine Cutscene();
    // Plays the clip and gives its length; a missing clip takes no time.
    float PlayDoorClip(const std::string& name);
    void PlayDoorSound(const platform::AudioClip* clip);
    void ReleaseEnemy();
};

}  // namespace extra
