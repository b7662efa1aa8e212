#include "player/PlayerTrapDetector.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "player/BearTrap.h"
#include "player/BearTrapManager.h"

namespace player {

void PlayerTrapDetector::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& volume = other.gameObject();
    if (!volume.CompareTag(trapTag) || !platform::Alive(trapManager)) return;
    // The trap's collider may sit on a child of the object that carries the trap.
    BearTrap* trap = volume.GetComponent<BearTrap>();
    if (!trap && volume.transform().parent()) trap = volume.transform().parent()->gameObject().GetComponent<BearTrap>();
    if (trap && trap->CurrentState == BearTrap::TrapState::Idle) trapManager->TrapPlayer(&gameObject(), trap);
}

}  // namespace player
