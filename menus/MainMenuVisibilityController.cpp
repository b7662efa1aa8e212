/*
 * Shows up to three stored visibility flags on toggles and stores each change. Start loads the
 * record once for display; a change loads it again, replaces one entry and saves the whole as JSON
 * text. A toggle's position in the list is its entry's index, so reordering the toggles changes
 * what each one controls.
 */
#include "menus/MainMenuVisibilityController.h"

#include <algorithm>

#include "menus/ObjectsVisibilityData.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Toggle.h"

namespace menus {

// Until the player touches a toggle the menu shows them all off, while the house shows every object.
constexpr bool kMenuDefault = false;

// Five toggles give 3, two give 2; the bound keeps the index within the three entries.
int MainMenuVisibilityController::UsedToggles() const { return std::min(static_cast<int>(objectToggles.size()), 3); }

void MainMenuVisibilityController::Start() {
    const ObjectsVisibilityData data = ObjectsVisibilityData::Load(SaveKey, kMenuDefault);
    for (int i = 0; i < UsedToggles(); ++i)
        if (objectToggles[i]) objectToggles[i]->SetIsOnWithoutNotify(data.visibleStates[i]);
    for (int i = 0; i < UsedToggles(); ++i)
        if (objectToggles[i])
            objectToggles[i]->onValueChanged.Subscribe(this, [this, i](bool on) { SaveVisibilityState(i, on); });
}

void MainMenuVisibilityController::OnDestroy() {
    for (platform::Toggle* t : objectToggles)
        if (platform::Alive(t)) t->onValueChanged.Unsubscribe(this);
}

void MainMenuVisibilityController::SaveVisibilityState(int objectIndex, bool isVisible) {
    if (objectIndex < 0 || objectIndex >= 3) return;
    // Loaded afresh so that an earlier change to another entry is not overwritten.
    ObjectsVisibilityData data = ObjectsVisibilityData::Load(SaveKey, kMenuDefault);
    data.visibleStates[objectIndex] = isVisible;
    platform::StoredSettings::SetString(SaveKey, data.ToJson());
    platform::StoredSettings::Save();
}

}  // namespace menus
