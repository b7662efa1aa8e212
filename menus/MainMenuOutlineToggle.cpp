/*
 * Ties a toggle to the global outline state held by OutlineControl. Start copies the state into
 * the toggle and then subscribes, so from there on a change of the toggle sets the state. Nothing
 * here carries a later change of the state back to the toggle.
 */
#include "menus/MainMenuOutlineToggle.h"

#include <string>

#include "menus/OutlineControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Toggle.h"

namespace menus {

void MainMenuOutlineToggle::Start() {
    if (!outlineToggle) outlineToggle = gameObject().GetComponent<platform::Toggle>();
    if (!outlineToggle) return;
    outlineToggle->SetIsOnWithoutNotify(OutlineControl::GetGlobalOutlineState());
    outlineToggle->onValueChanged.Subscribe(this, [this](bool isOn) { OnToggleChanged(isOn); });
}

void MainMenuOutlineToggle::OnDestroy() {
    if (platform::Alive(outlineToggle)) outlineToggle->onValueChanged.Unsubscribe(this);
}

// Acts through the toggle, so without one nothing changes.
void MainMenuOutlineToggle::EnableOutline() {
    if (outlineToggle) outlineToggle->SetIsOn(true);
}

void MainMenuOutlineToggle::DisableOutline() {
    if (outlineToggle) outlineToggle->SetIsOn(false);
}

void MainMenuOutlineToggle::OnToggleChanged(bool isOn) {
    OutlineControl::SetGlobalOutlineState(isOn);
    platform::Log::Info(std::string("主菜单: 轮廓效果已") + (isOn ? "启用" : "禁用"));
}

}  // namespace menus
