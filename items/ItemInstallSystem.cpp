/*
 * Runs a one-time install spot that swaps the item in the player's hand for an object in the
 * scene. Awake hides the result and the tip, and Start turns the component off if a needed
 * reference is unset. A use either shows the tip for a while or installs; isInstalled then blocks
 * further uses. The hand state belongs to ItemPickupSystem, so installing also resets its fields
 * and prompts.
 */
#include "items/ItemInstallSystem.h"

#include <string>

#include "items/ItemPickupSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"

namespace items {

namespace {

constexpr const char* kPrefix = "[安装脚本] ";

}  // namespace

void ItemInstallSystem::Awake() {
    if (platform::Alive(installTargetObj)) installTargetObj->SetActive(false);
    if (platform::Alive(installTipImage)) installTipImage->gameObject().SetActive(false);
    audioSource = gameObject().GetComponent<platform::AudioSource>();
    if (!audioSource) {
        audioSource = &gameObject().AddComponent<platform::AudioSource>();
        audioSource->playOnAwake = false;
    }
}

void ItemInstallSystem::Start() {
    const std::string name = kPrefix + gameObject().name();
    bool complete = true;
    // Logs and carries on, so one run reports every unset reference and not just the first.
    auto require = [&](bool present, const char* message) {
        if (present) return;
        platform::Log::Error(name + message);
        complete = false;
    };
    require(requiredHeldItem != nullptr, " 未配置【requiredHeldItem】！请拖入玩家手上的指定安装物品");
    require(installTargetObj != nullptr, " 未配置【installTargetObj】！请拖入安装后要显示的物体");
    require(itemPickupSystem != nullptr, " 未配置【itemPickupSystem】！请拖入玩家身上的拾取系统");
    require(installTipImage != nullptr, " 未配置【installTipImage】！请拖入界面上的提示图片");
    if (!complete) {
        SetEnabled(false);
        return;
    }
    if (auto* collider = gameObject().GetComponent<platform::Collider>(); collider && collider->isTrigger())
        platform::Log::Warning(name + " 的碰撞体不能是触发器，否则瞄准它时不会出现交互提示");
}

void ItemInstallSystem::OnInteract() {
    if (isInstalled || !itemPickupSystem) return;
    if (!HoldsRequiredItem()) {
        ShowTip();
        platform::Log::Warning("[安装失败] 请手持并显示指定物品：" +
                               (requiredHeldItem ? requiredHeldItem->name() : std::string()));
        return;
    }
    Install();
}

bool ItemInstallSystem::HoldsRequiredItem() const {
    if (!requiredHeldItem) {
        platform::Log::Error("[安装检测] 指定手持物品requiredHeldItem未配置！");
        return false;
    }
    // The hand object's active flag is the test, not the tag in ItemPickupSystem: pickup turns
    // that object on, and dropping turns it off.
    return requiredHeldItem->activeSelf();
}

// Called only after HoldsRequiredItem returned true, so requiredHeldItem is non-null here.
void ItemInstallSystem::Install() {
    if (installSuccessAudio && audioSource) audioSource->PlayOneShot(installSuccessAudio);
    if (requiredHeldItem->activeSelf()) requiredHeldItem->SetActive(false);
    if (platform::Alive(installTargetObj) && !installTargetObj->activeSelf()) installTargetObj->SetActive(true);
    // The item is used up: the hands are empty and nothing is dropped.
    ItemPickupSystem& hands = *itemPickupSystem;
    // With the holding flag off, a later pickup throws no copy of the used item, and a drop
    // request does nothing.
    hands.SetIsHoldingItem(false);
    hands.SetHeldItemTag("");
    hands.SetCurrentTargetItem(nullptr);
    hands.SetCurrentTag("");
    hands.HideCurrentItemNameUI();
    hands.UpdateDropButton(false);
    hands.UpdatePCDropIcon(false);
    hands.UpdatePickupIcon(false);
    isInstalled = true;
    platform::Log::Info("[安装成功] 已隐藏指定物品：" + requiredHeldItem->name() + " | 已显示安装物体：" +
                        (installTargetObj ? installTargetObj->name() : std::string()));
}

void ItemInstallSystem::ShowTip() {
    if (!platform::Alive(installTipImage)) return;
    // A repeated use restarts the wait. With tipShowTime 5 and uses at 0 and 3 seconds, the tip
    // goes at 8; the old routine would have hidden it at 5.
    if (tipHideSequence) StopCoroutine(tipHideSequence);
    installTipImage->gameObject().SetActive(true);
    tipHideSequence = StartCoroutine(HideTipLater());
}

platform::Routine ItemInstallSystem::HideTipLater() {
    co_await platform::WaitForSeconds(tipShowTime);
    if (platform::Alive(installTipImage)) installTipImage->gameObject().SetActive(false);
    // Clears the handle of the finished routine so the next ShowTip does not try to stop it.
    tipHideSequence = {};
}

void ItemInstallSystem::ExposeFields(platform::FieldSink& sink) const { sink.Field("isInstalled", isInstalled); }

}  // namespace items
