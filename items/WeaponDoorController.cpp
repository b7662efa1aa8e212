/*
 * Opens a cabinet door without a press: Update checks each frame until the key is shown and the
 * player is near enough, then plays the clip. Start reports a missing animation or key, and Update
 * does nothing while either is lacking.
 */
#include "items/WeaponDoorController.h"

#include "platform/animation/Animation.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace items {

void WeaponDoorController::Start() {
    doorAnimation = gameObject().GetComponent<platform::Animation>();
    if (!doorAnimation) platform::Log::Error("WeaponDoorController: 柜门 " + gameObject().name() + " 没有动画组件，请添加一个");
    if (!keyItem) platform::Log::Error("未指定钥匙物品(keyItem)！");
}

void WeaponDoorController::Update() {
    if (isOpened || !doorAnimation || !platform::Alive(keyItem) || !keyItem->activeSelf()) return;
    if (!PlayerNearEnough()) return;
    // Ends the checks; otherwise the clip would be played again every frame the key stays shown.
    isOpened = true;
    doorAnimation->Play(openAnimName);
    platform::Log::Info("柜门已打开！播放动画：" + openAnimName);
}

bool WeaponDoorController::PlayerNearEnough() const {
    // With needNearToOpen off, the player may be left unset.
    if (!needNearToOpen) return true;
    if (!platform::Alive(player)) return false;
    return platform::Vector3::Distance(transform().position(), player->transform().position()) <= openDistance;
}

void WeaponDoorController::ExposeFields(platform::FieldSink& sink) const { sink.Field("isOpened", isOpened); }

}  // namespace items
