/*
 * Fills the seed field from the store at start, and on the start button saves its text, even when
 * empty, before asking for GameScene to load.
 */
#include "menus/SeedInputManager.h"

#include "platform/core/SceneManager.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/InputField.h"

namespace menus {

void SeedInputManager::Start() {
    using platform::StoredSettings;
    seedInputField->SetTextWithoutNotify(StoredSettings::HasKey(SEED_KEY) ? StoredSettings::GetString(SEED_KEY) : "");
}

void SeedInputManager::OnStartGameButton() {
    platform::StoredSettings::SetString(SEED_KEY, seedInputField->text());
    platform::StoredSettings::Save();
    platform::SceneManager::LoadScene("GameScene");
}

}  // namespace menus
