#pragma once

#include <cstdint>
#include <string_view>

namespace items {

// What a use of the front door's puzzle is aimed at: a lock, the door, or a tool.
enum class InteractTarget : std::int32_t {
    None = 0,
    Padlock = 1,
    CombinationLock = 2,
    Board = 3,
    WireLock = 4,
    WireLock2 = 5,
    MainDoor = 6,
    PadlockKey = 7,
    PasswordItem = 8,
    BoardHammer = 9,
    Pliers = 10,
    DoorKey = 11,
};

std::string_view InteractTargetName(InteractTarget target);

}  // namespace items
