#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class Camera;
class GameObject;
class Image;
class Transform;
}  // namespace platform

namespace days {

// The game-over cinematic, run once when its object is first shown: the hunter is parked on a spot with her AI
// and navigation off, the view rests on a first camera, cuts through black to a second, a scare figure appears,
// the screen goes black on the game-over display and the main menu loads, about 25 s after the start.
class SceneSequenceManager : public platform::Behaviour {
public:
    platform::GameObject* mainEnemy = nullptr;
    std::string mainEnemyScriptName;
    platform::Transform* spawnPoint = nullptr;
    platform::GameObject* blackScreen = nullptr;
    platform::Camera* camera1 = nullptr;
    platform::Camera* camera2 = nullptr;
    platform::GameObject* jumpScareEnemy = nullptr;
    platform::GameObject* gameOverObject = nullptr;
    platform::GameObject* doorToHide = nullptr;
    platform::GameObject* enemyModel = nullptr;
    float fadeSpeed = 1.5f;
    platform::Image* blackScreenImage = nullptr;
    bool isFading = false;
    platform::Animation* enemyAnimation = nullptr;

    static constexpr int MAIN_MENU_SCENE = 0;

    platform::Animation* GetEnemyAnimation() const { return enemyAnimation; }
    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetupBlackScreen();
    void SetupEnemyModelAnimation();
    void PlayIdleAnimation();
    void ParkMainEnemy();
    void SetBlackScreenAlpha(float alpha);
    platform::Routine PlaySceneSequence();
    // `speed` is opacity per second; the last cut runs faster than fadeSpeed.
    platform::Routine FadeBlackScreenIn(float speed);
    platform::Routine FadeBlackScreenOut(float speed);
};

}  // namespace days
