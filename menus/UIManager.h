#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
}  // namespace platform

namespace menus {

// Switches a menu between its main panel and its settings panel, with a click sound.
class UIManager : public platform::Behaviour {
public:
    platform::GameObject* mainMenuPanel = nullptr;
    platform::GameObject* settingsPanel = nullptr;
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* buttonClickSound = nullptr;
    platform::Button* settingsButton = nullptr;
    platform::Button* backButton = nullptr;

    void ShowMainMenu();
    void ShowSettingsPanel();
    // Binds each button once, whatever was bound to it by this manager before.
    void SetupButtons(platform::Button* settingsBtn, platform::Button* backBtn);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSettingsButtonClick();
    void OnBackButtonClick();
    void PlayClickSound();
    platform::Button* boundSettings_ = nullptr;
    platform::Button* boundBack_ = nullptr;
};

}  // namespace menus
