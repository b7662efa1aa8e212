#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"

namespace autoplay {

// What a player who has been through the house knows of it: the lock each
// tool opens, which doors are locked and by which key, the containers, and
// the places where things may lie.
struct HouseKnowledge {
    struct FrontLock {
        std::string_view object;  // the lock's part on the door
        std::string_view tools[2];
        // A removed lock is gone from sight or has fallen below this height.
        float goneBelow;
    };
    struct LockedDoor {
        std::string_view door;
        std::string_view key;
        std::string_view room;
    };
    struct Spot {
        std::string_view room;
        platform::Vector3 focus;               // where to stand near
        std::vector<platform::Vector3> looks;  // where things lie there
        std::string_view behind;               // "Safe", "WeaponCabinet" or empty
    };

    static std::span<const FrontLock> FrontLocks();
    static std::span<const LockedDoor> LockedDoors();
    static std::span<const std::string_view> ItemTags();
    static constexpr std::string_view kDoorKey = "DoorKey";
    static constexpr std::string_view kSafeKey = "SafeKey";
    static constexpr std::string_view kCabinetKey = "CabinetKey";
    static constexpr std::string_view kMainDoor = "MainDoor";
    static constexpr std::string_view kSafeDoor = "SafeDoor";
    // Stuck where it lies until a body bumps the furniture it lies on.
    static constexpr std::string_view kStuck = "Screwdriver";
    static std::span<const Spot> Spots();
    // Where to stand in the hall to reach the front door's locks.
    static platform::Vector3 FrontDoorStand();
    static platform::Vector3 SafeStand();
    static platform::Vector3 CabinetStand();
    // The side of a doorway a locked door is opened from, and its leaf.
    static platform::Vector3 DoorStand(std::string_view door);
    static platform::Vector3 DoorLeaf(std::string_view door);
    // Where a bed is hidden under from.
    static std::vector<platform::Vector3> BedSides();
};

}  // namespace autoplay
