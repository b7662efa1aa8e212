#include "scenes/TrainingMode.h"

#include <algorithm>

#include "hunter/Crone_AI.h"
#include "menus/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace scenes {

bool TrainingMode::Stored() { return platform::StoredSettings::GetInt(KEY, 0) == 1; }

// Writes only a change, so a game started from the menu leaves the store as it was when training was never chosen.
void TrainingMode::Choose(bool training) {
    if (Stored() == training) return;
    platform::StoredSettings::SetInt(KEY, training ? 1 : 0);
    platform::StoredSettings::Save();
}

// The menu's switch for Crone has had its say at creation; training needs her whatever it said.
void TrainingMode::Start() {
    if (!platform::Alive(crone)) return;
    crone->sparesPlayer = true;
    crone->gameObject().SetActive(true);
    capturesSeen_ = crone->captureCount;
}

void TrainingMode::Update() {
    if (platform::Alive(crone) && crone->captureCount != capturesSeen_) {
        capturesSeen_ = crone->captureCount;
        flashLeft_ = flashSeconds;
    }
    if (!platform::Alive(flash)) return;
    const bool shown = flashLeft_ > 0;
    if (flash->gameObject().activeSelf() != shown) flash->gameObject().SetActive(shown);
    if (!shown) return;
    const float left = std::clamp(flashLeft_ / flashSeconds, 0.0f, 1.0f);
    // With "reduce flashing" the white swells and dies away rather than striking at full at once.
    flash->color.a = menus::GameSettings::kReduceFlashing.ReadOn() ? 2 * std::min(left, 1 - left) : left;
    flashLeft_ -= platform::Time::deltaTime();
}

}  // namespace scenes
