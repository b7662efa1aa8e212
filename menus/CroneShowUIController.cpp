/*
 * Keeps a stored on/off choice, its toggle and a figure in the menu in step. Awake loads the
 * choice into both and only then subscribes; from there each change of the toggle is stored, saved
 * and shown on the figure. The static getter reads the same key, so other code can ask for the
 * choice without an instance.
 */
#include "menus/CroneShowUIController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Toggle.h"

namespace menus {

bool CroneShowUIController::GetCroneShowState() { return platform::StoredSettings::GetInt(CroneShowKey, 1) == 1; }

void CroneShowUIController::Awake() {
    if (!croneToggle) {
        platform::Log::Error("CroneShowUIController（" + gameObject().name() + "）：请拖入显示/隐藏Crone的开关！(assign the show/hide toggle)");
        return;
    }
    const bool show = GetCroneShowState();
    croneToggle->SetIsOnWithoutNotify(show);
    UpdateMenuFigure(show);
    croneToggle->onValueChanged.Subscribe(this, [this](bool isShow) { OnCroneShowStateChange(isShow); });
}

void CroneShowUIController::OnDestroy() {
    // The toggle may be destroyed before this object, which would leave a pointer that is not
    // null, so a plain null test is not enough.
    if (platform::Alive(croneToggle)) croneToggle->onValueChanged.Unsubscribe(this);
}

void CroneShowUIController::OnCroneShowStateChange(bool isShow) {
    platform::StoredSettings::SetInt(CroneShowKey, isShow ? 1 : 0);
    platform::StoredSettings::Save();
    UpdateMenuFigure(isShow);
}

void CroneShowUIController::UpdateMenuFigure(bool isShow) {
    if (croneInMainMenu) croneInMainMenu->SetActive(isShow);
    else platform::Log::Warning("请为CroneShowUIController拖入主菜单场景的Crone物体！");
}

}  // namespace menus
