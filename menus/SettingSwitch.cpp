/*
 * Polls the setting every frame and touches its targets only when their state differs, skipping
 * destroyed ones.
 */
#include "menus/SettingSwitch.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace menus {

void SettingSwitch::Update() {
    const bool on = setting.ReadOn();
    if (platform::Alive(behaviour) && behaviour->enabled() != on) behaviour->SetEnabled(on);
    if (platform::Alive(object) && object->activeSelf() != on) object->SetActive(on);
}

}  // namespace menus
