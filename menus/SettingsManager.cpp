/*
 * Pauses the game behind a settings panel and carries the stored look sensitivity to the player.
 * Opening stops time, disables the player's movement and frees the cursor, after recording the
 * earlier control and cursor state; closing uses that record, so the two work as a pair guarded by
 * isSettingsOpen. A slider change goes to the settings store first, and the player's values are
 * then read back through the same clamp that feeds the slider.
 */
#include "menus/SettingsManager.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/PlayerMovement.h"

namespace menus {

using platform::Cursor;
using platform::CursorLockMode;

void SettingsManager::Start() {
    if (settingsPanel) settingsPanel->SetActive(false);
    if (sensitivitySlider) {
        // The limits go in before the value, so the loaded sensitivity meets this panel's range
        // and not the slider's earlier one.
        sensitivitySlider->SetMinValue(minSensitivity);
        sensitivitySlider->SetMaxValue(maxSensitivity);
        sensitivitySlider->SetValue(LoadSensitivity());
        // Bound after the value is shown, so that opening the scene writes nothing.
        sensitivitySlider->onValueChanged.Subscribe(this, [this](float v) { OnSensitivityChanged(v); });
        ShowSensitivityText(sensitivitySlider->value());
    }
    if (continueButton) continueButton->onClick.Subscribe(this, [this] { CloseSettings(); });
    if (exitButton) exitButton->onClick.Subscribe(this, [this] { ExitToMainMenu(); });
    if (settingsButton) settingsButton->onClick.Subscribe(this, [this] { OpenSettings(); });
    // Outside the slider's block, so the player gets the stored sensitivity even where no slider
    // is set.
    ApplySensitivityToPlayer();
}

// Runs at time scale 0 too: the key that paused the game is the one that resumes it.
void SettingsManager::Update() {
    if (!platform::Input::GetKeyDown(openSettingsKey)) return;
    if (isSettingsOpen) CloseSettings();
    else OpenSettings();
}

void SettingsManager::OpenSettings() {
    // A second opening would record the freed cursor and the disabled player as the state to
    // return to.
    if (isSettingsOpen) return;
    isSettingsOpen = true;
    platform::Time::SetTimeScale(0);
    if (playerMovement) {
        // Closing restores this value rather than plain true, so a player who was disabled before
        // the pause stays disabled after it.
        wasPlayerControlEnabled = playerMovement->enabled();
        playerMovement->SetEnabled(false);
    }
    if (settingsPanel) settingsPanel->SetActive(true);
    // Both must be read before the cursor is freed below, or the earlier state is lost.
    wasCursorVisible = Cursor::visible;
    previousLockMode = Cursor::lockState;
    Cursor::visible = true;
    Cursor::lockState = CursorLockMode::None;
    for (platform::GameObject* o : uiObjectsToHide)
        if (o) o->SetActive(false);
    // Reads the store again, so the slider also shows a value written elsewhere since Start.
    if (sensitivitySlider) sensitivitySlider->SetValue(LoadSensitivity());
}

void SettingsManager::CloseSettings() {
    if (!isSettingsOpen) return;
    isSettingsOpen = false;
    platform::Time::SetTimeScale(1);
    if (playerMovement) playerMovement->SetEnabled(wasPlayerControlEnabled);
    if (settingsPanel) settingsPanel->SetActive(false);
    // Mouse play returns to a hidden, locked cursor whatever it was before; touch play, or a panel
    // without a player, gets back what was recorded on opening.
    if (playerMovement && !playerMovement->useTouchControl) {
        Cursor::visible = false;
        Cursor::lockState = CursorLockMode::Locked;
    } else {
        Cursor::visible = wasCursorVisible;
        Cursor::lockState = previousLockMode;
    }
    for (platform::GameObject* o : uiObjectsToHide)
        if (o) o->SetActive(true);
}

void SettingsManager::ExitToMainMenu() {
    // The time scale is static and not owned by this scene, so the pause's 0 is lifted before the
    // load.
    platform::Time::SetTimeScale(1);
    if (playerMovement) playerMovement->SetEnabled(true);
    platform::SceneManager::LoadScene(0);
}

void SettingsManager::OnDestroy() {
    platform::Time::SetTimeScale(1);
    if (playerMovement && !isSettingsOpen) playerMovement->SetEnabled(true);
    if (platform::Alive(sensitivitySlider)) sensitivitySlider->onValueChanged.Unsubscribe(this);
    for (platform::Button* b : {continueButton, exitButton, settingsButton})
        if (platform::Alive(b)) b->onClick.Unsubscribe(this);
}

void SettingsManager::OnSensitivityChanged(float value) {
    ShowSensitivityText(value);
    // Stored before the player is updated, because ApplySensitivityToPlayer reads the store and
    // not this argument.
    platform::StoredSettings::SetFloat("MouseSensitivity", value);
    platform::StoredSettings::Save();
    ApplySensitivityToPlayer();
}

float SettingsManager::LoadSensitivity() const {
    float value = platform::StoredSettings::GetFloat("MouseSensitivity", defaultSensitivity);
    // A damaged file may hold "nan", which no clamp would catch and which would spin the view away.
    if (std::isnan(value)) value = defaultSensitivity;
    // With the default range of 1 to 100, a stored 250 comes back as 100 and 0.2 as 1.
    if (value < minSensitivity) return minSensitivity;
    if (value > maxSensitivity) return maxSensitivity;
    return value;
}

void SettingsManager::ApplySensitivityToPlayer() {
    if (!playerMovement) return;
    const float s = LoadSensitivity();
    playerMovement->mouseSensitivity = s;
    // Touch runs on a tenth of the mouse figure: 5 gives 0.5.
    playerMovement->touchSensitivity = s * 0.1f;
}

void SettingsManager::ShowSensitivityText(float value) {
    if (!sensitivityValueText) return;
    // nearbyint rounds halves to the even neighbour: 2.5 shows 2, 3.5 shows 4.
    sensitivityValueText->text = std::to_string(static_cast<long long>(std::nearbyint(value)));
}

}  // namespace menus
