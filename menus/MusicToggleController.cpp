/*
 * Ties a toggle, a music object and a stored flag together: the stored flag sets the first two at
 * start, and later toggle changes flow back to the object and the store.
 */
#include "menus/MusicToggleController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Toggle.h"

namespace menus {

void MusicToggleController::InitToggle() {
    if (!musicToggle || !musicObject) {
        platform::Log::Error("MusicToggleController: 请同时指定音乐开关和音乐物体！(assign both the music toggle and the music object)");
        return;
    }
    // A missing key reads as 1, so music starts on.
    const bool on = platform::StoredSettings::GetInt(saveKey, 1) == 1;
    musicToggle->SetIsOnWithoutNotify(on);
    musicObject->SetActive(on);
    // Subscribed only once both pointers are known to be set, which the handler relies on.
    musicToggle->onValueChanged.Subscribe(this, [this](bool isOn) { OnMusicToggleChanged(isOn); });
}

void MusicToggleController::OnDestroy() {
    if (platform::Alive(musicToggle)) musicToggle->onValueChanged.Unsubscribe(this);
}

void MusicToggleController::OnMusicToggleChanged(bool isOn) {
    musicObject->SetActive(isOn);
    platform::StoredSettings::SetInt(saveKey, isOn ? 1 : 0);
    platform::StoredSettings::Save();
    platform::Log::Info(std::string("音乐状态已") + (isOn ? "开启" : "关闭") + "，状态已保存");
}

}  // namespace menus
