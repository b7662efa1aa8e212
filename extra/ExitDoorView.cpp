#include "extra/ExitDoorView.h"

#include "extra/DoorInteract.h"
#include "items/WorldPresses.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace extra {

void ExitDoorView::Update() {
    if (!door) return;
    // Not while paused: the click that works the pause panel would also open the door behind it.
    const bool use = items::PressesReachTheWorld() &&
                     (platform::Input::GetKeyDown(platform::Key::E) || platform::Input::GetMouseButtonDown(0));
    if (use && door->CanInteract()) door->OnInteract();
    if (door->CanInteract() || (doorAnimation && doorAnimation->IsPlaying())) return;
    if (playerObject) {
        if (returnPoint) playerObject->transform().SetPositionAndRotation(returnPoint->position(), returnPoint->rotation());
        playerObject->SetActive(true);
    }
    platform::Log::Info("出口门已打开，玩家回到门外");
    gameObject().SetActive(false);
}

}  // namespace extra
