#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
}

namespace items {

// Shows the items of the preset the menu chose (or of one drawn at random) once, when the house starts,
// and hides the other presets' items. An item may belong to several presets.
class SpawnManager : public platform::Behaviour {
public:
    std::vector<platform::GameObject*> preset1Items;
    std::vector<platform::GameObject*> preset2Items;
    std::vector<platform::GameObject*> preset3Items;
    std::vector<platform::GameObject*> preset4Items;

protected:
    void Start() override { ShowSelectedItems(); }

private:
    void ShowSelectedItems();
    void ShowItems(const std::vector<platform::GameObject*>& items, const std::string& presetName);
};

}  // namespace items
