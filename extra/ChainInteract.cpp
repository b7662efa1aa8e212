/*
 * Removes a chain when it is used while the pliers object is active, and otherwise shows a hint
 * for a while. isChainVisible mirrors the object's active flag and is what CanInteract reads.
 * hintSequence_ holds the one running hide timer.
 */
#include "extra/ChainInteract.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace extra {

using platform::Log;

void ChainInteract::Start() {
    // A chain that starts out removed switches its own object off here.
    gameObject().SetActive(isChainVisible);
    if (hintPanel) hintPanel->SetActive(false);
}

void ChainInteract::OnInteract() {
    if (!pliersObject) {
        Log::Warning("钳子物品未设置！");
        return;
    }
    if (pliersObject->activeSelf()) {
        isChainVisible = false;
        if (hintPanel) hintPanel->SetActive(false);
        if (hintSequence_) StopCoroutine(hintSequence_);
        hintSequence_ = {};
        Log::Info("链条交互：钳子可见，成功移除链条！");
        // Last: hiding our own object ends our sequences.
        gameObject().SetActive(false);
        return;
    }
    ShowHint("需要钳子才能移除链条！");
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", hintDisplayDuration);
    Log::Info(std::string("链条交互：钳子处于隐藏状态，显示提示信息 ") + seconds + " 秒");
}

void ChainInteract::ShowHint(const char* message) {
    if (!hintPanel) {
        Log::Warning("提示面板未设置，无法显示提示信息！");
        return;
    }
    if (hintText) hintText->text = message;
    hintPanel->SetActive(true);
    // Restarts the timer instead of letting the old one run: with 3 s, hints at 0 s and 2 s leave
    // the panel up until 5 s.
    if (hintSequence_) StopCoroutine(hintSequence_);
    hintSequence_ = StartCoroutine(HideHintAfter(hintDisplayDuration));
}

platform::Routine ChainInteract::HideHintAfter(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (hintPanel) hintPanel->SetActive(false);
    hintSequence_ = {};
}

void ChainInteract::ResetChain() {
    isChainVisible = true;
    gameObject().SetActive(true);
    if (hintPanel) hintPanel->SetActive(false);
}

}  // namespace extra
