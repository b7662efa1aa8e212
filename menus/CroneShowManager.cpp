/*
 * Reads the stored switch once, on Awake, and activates or deactivates the assigned object to
 * match; a later change needs another call to SetCroneShowState.
 */
#include "menus/CroneShowManager.h"

#include "menus/CroneShowUIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace menus {

void CroneShowManager::Awake() {
    if (!crone) {
        platform::Log::Error("CroneShowManager: 请把Crone物体拖入游戏管理器上的此脚本！(assign the hunter object)");
        return;
    }
    SetCroneShowState(CroneShowUIController::GetCroneShowState());
}

void CroneShowManager::SetCroneShowState(bool isShow) {
    if (crone) crone->SetActive(isShow);
}

}  // namespace menus
