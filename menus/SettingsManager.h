#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Key.h"
#include "platform/render/Cursor.h"

namespace platform {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace platform

namespace player {
class PlayerMovement;
}

namespace menus {

// The in-game panel: Escape (or the touch scheme's settings button) pauses the game and frees the cursor;
// the panel sets the look sensitivity, continues, or leaves for the main menu.
class SettingsManager : public platform::Behaviour {
public:
    platform::GameObject* settingsPanel = nullptr;
    platform::Button* continueButton = nullptr;
    platform::Button* exitButton = nullptr;
    platform::Button* settingsButton = nullptr;
    platform::Slider* sensitivitySlider = nullptr;
    platform::Text* sensitivityValueText = nullptr;
    float defaultSensitivity = 5;
    float minSensitivity = 1;
    float maxSensitivity = 100;
    player::PlayerMovement* playerMovement = nullptr;
    std::vector<platform::GameObject*> uiObjectsToHide;
    platform::Key openSettingsKey = platform::Key::Escape;
    bool isSettingsOpen = false;
    bool wasCursorVisible = false;
    platform::CursorLockMode previousLockMode = platform::CursorLockMode::None;
    bool wasPlayerControlEnabled = true;

    void OpenSettings();
    void CloseSettings();
    void ExitToMainMenu();
    void ApplySensitivityManually() { ApplySensitivityToPlayer(); }
    // The stored sensitivity, clamped into the panel's range.
    float GetCurrentSensitivity() const { return LoadSensitivity(); }
    void OnSensitivityChanged(float value);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float LoadSensitivity() const;
    void ApplySensitivityToPlayer();
    void ShowSensitivityText(float value);
};

}  // namespace menus
