#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace hunter {

class Crone_AI;

// Plays the chase tune for exactly as long as the hunter chases the player
// it has seen, with short fades at both ends.
class ChaseMusicManager : public platform::Behaviour {
public:
    const platform::AudioClip* chaseMusic = nullptr;
    platform::AudioSource* musicSource = nullptr;
    float fadeDuration = 0.2f;
    float maxVolume = 1;
    Crone_AI* targetEnemy = nullptr;
    bool autoFindEnemy = true;
    bool isPlayingChaseMusic = false;
    platform::RoutineHandle fadeSequence;

    void SetChaseMusic(const platform::AudioClip* newMusic);
    void SetTargetEnemy(Crone_AI* enemy) { targetEnemy = enemy; }

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartMusic();
    void StopMusic();
    void StopFade();
    platform::Routine Fade(float from, float to, float duration, bool stopAtEnd);
};

}  // namespace hunter
