/*
 * Turns a puzzle target into a fixed name, which the door's proxy setup writes to the log.
 */
#include "items/InteractTarget.h"

namespace items {

std::string_view InteractTargetName(InteractTarget target) {
    switch (target) {
        case InteractTarget::None: return "None";
        case InteractTarget::Padlock: return "Padlock";
        case InteractTarget::CombinationLock: return "CombinationLock";
        case InteractTarget::Board: return "Board";
        case InteractTarget::WireLock: return "WireLock";
        case InteractTarget::WireLock2: return "WireLock2";
        case InteractTarget::MainDoor: return "MainDoor";
        case InteractTarget::PadlockKey: return "PadlockKey";
        case InteractTarget::PasswordItem: return "PasswordItem";
        case InteractTarget::BoardHammer: return "BoardHammer";
        case InteractTarget::Pliers: return "Pliers";
        case InteractTarget::DoorKey: return "DoorKey";
    }
    // Reached only by a value outside the enumerators, such as one cast from the integer 12. With
    // no default case, a compiler that checks switches can point out a newly added enumerator.
    return "None";
}

}  // namespace items
