#include "menus/MainMenuController.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Dropdown.h"

namespace menus {

void MainMenuController::Start() {
    spawnPointDropdown->ClearOptions();
    spawnPointDropdown->AddOptions({"Random", "Preset1", "Preset2", "Preset3", "Preset4"});
    const std::string stored = platform::StoredSettings::GetString("SelectedSpawnPreset", "Random");
    const auto& options = spawnPointDropdown->options;
    const auto match = std::find(options.begin(), options.end(), stored);
    // A stored text that is no option leaves the dropdown on its first entry; the house rejects the text.
    spawnPointDropdown->SetValueWithoutNotify(match == options.end() ? -1 : static_cast<int>(match - options.begin()));
    // Bound only now, so that showing the stored choice writes nothing.
    spawnPointDropdown->onValueChanged.Subscribe(this, [this](int index) { OnSpawnPointChanged(index); });
}

void MainMenuController::OnDestroy() {
    if (platform::Alive(spawnPointDropdown)) spawnPointDropdown->onValueChanged.Unsubscribe(this);
}

void MainMenuController::OnSpawnPointChanged(int index) {
    const auto& options = spawnPointDropdown->options;
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    const std::string& text = options[index];
    // No save: the choice reaches the disk with the next save of any key.
    platform::StoredSettings::SetString("SelectedSpawnPreset", text);
    platform::Log::Info("Selected spawn preset: " + text);
}

void MainMenuController::StartGame() { platform::SceneManager::LoadScene("GameScene"); }

}  // namespace menus
