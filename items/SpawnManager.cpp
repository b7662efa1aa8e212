/*
 * Hides the items of all four presets, then shows those of one, named by a stored setting or drawn
 * at random. Hiding has to be finished first: an item shared by two presets would otherwise be
 * switched off again after being shown. A stored name that matches no preset logs an error and
 * leaves all of them hidden.
 */
#include "items/SpawnManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StoredSettings.h"

namespace items {

void SpawnManager::ShowSelectedItems() {
    const std::vector<platform::GameObject*>* presets[] = {&preset1Items, &preset2Items, &preset3Items, &preset4Items};
    for (const auto* items : presets)
        for (platform::GameObject* item : *items)
            if (item) item->SetActive(false);

    std::string name = platform::StoredSettings::GetString("SelectedSpawnPreset", "Random");
    platform::Log::Info("Selected preset: " + name);
    if (name == "Random") {
        // A draw of 3 gives "Preset3", which the loop below matches at i = 2 and so takes from
        // preset3Items.
        name = "Preset" + std::to_string(platform::Random::Range(1, 5));
        platform::Log::Info("Randomly selected preset: " + name);
    }
    for (int i = 0; i < 4; ++i)
        if (name == "Preset" + std::to_string(i + 1)) {
            ShowItems(*presets[i], name);
            return;
        }
    platform::Log::Error("Invalid preset: " + name);
}

// Null entries are skipped with a warning, though the logged count includes them.
void SpawnManager::ShowItems(const std::vector<platform::GameObject*>& items, const std::string& presetName) {
    if (items.empty()) {
        platform::Log::Warning("No items assigned for " + presetName);
        return;
    }
    platform::Log::Info("Showing " + std::to_string(items.size()) + " items for " + presetName);
    for (platform::GameObject* item : items) {
        if (item) {
            item->SetActive(true);
            platform::Log::Info("Activated item: " + item->name() + " in " + presetName);
        } else {
            platform::Log::Warning("Null item found in " + presetName + " array");
        }
    }
}

}  // namespace items
