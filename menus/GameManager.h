#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
}  // namespace platform

namespace menus {

// A start / continue / quit menu: start shows a text panel, continue shows the loading panel and loads the
// house a second later.
class GameManager : public platform::Behaviour {
public:
    platform::GameObject* mainMenuPanel = nullptr;
    platform::GameObject* textPanel = nullptr;
    platform::GameObject* loadingPanel = nullptr;
    platform::Button* startButton = nullptr;
    platform::Button* continueButton = nullptr;
    platform::Button* quitButton = nullptr;
    const platform::AudioClip* clickSound = nullptr;
    platform::AudioSource* audioSource = nullptr;

    static constexpr int GAME_SCENE = 1;

    void QuitGame();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartClick();
    void OnContinueClick();
    void PlayClickSound();
    platform::Routine LoadGameScene();
};

}  // namespace menus
