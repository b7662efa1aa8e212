/*
 * Supplies the house's fixed facts: tables pairing locks and doors with their tools and keys, and
 * places to stand or look, worked out from HouseLayout's furniture and doorways. HousePlan draws
 * its tasks from these, and Evasion takes its hiding places from BedSides. Spots and bed sides are
 * known to those callers by index, so the order in which they are built is part of the contract.
 */
#include "autoplay/HouseKnowledge.h"

#include <array>
#include <cmath>

#include "platform/core/Mathf.h"
#include "scenes/HouseCabinets.h"
#include "scenes/HouseLayout.h"

namespace autoplay {

namespace {

using platform::Vector3;
using scenes::HouseLayout;

// Either pliers cuts either wire; the hammer takes two blows.
constexpr std::array kFrontLocks{
    HouseKnowledge::FrontLock{"Padlock", {"PadlockKey", ""}, 0.6f},
    HouseKnowledge::FrontLock{"CombinationLock", {"CodePaper", ""}, 0.8f},
    HouseKnowledge::FrontLock{"Board", {"Hammer", ""}, 0.5f},
    HouseKnowledge::FrontLock{"WireLock", {"Pliers1", "Pliers2"}, -10},
    HouseKnowledge::FrontLock{"WireLock2", {"Pliers1", "Pliers2"}, -10},
};

constexpr std::array kLockedDoors{
    HouseKnowledge::LockedDoor{"CellarDoor", "CellarKey", "Cellar"},
    HouseKnowledge::LockedDoor{"StoreroomDoor", "StoreroomKey", "Storeroom"},
};

constexpr std::array<std::string_view, 11> kItemTags{
    "CellarKey", "StoreroomKey", "PadlockKey", "CodePaper", "Hammer", "Pliers1",
    "Pliers2",   "DoorKey",      "SafeKey",    "CabinetKey", "Screwdriver",
};

// A unit vector in the same convention as the view's yaw: 0 gives +z, 90 gives +x.
Vector3 Facing(float yaw) { return {std::sin(yaw * platform::Mathf::Deg2Rad), 0, std::cos(yaw * platform::Mathf::Deg2Rad)}; }

// Shelves come first, then tables, then the safe and the cabinet; SafeStand and CabinetStand count
// from the end and rely on those two staying last.
std::vector<HouseKnowledge::Spot> MakeSpots() {
    std::vector<HouseKnowledge::Spot> spots;
    for (const HouseLayout::Shelf& s : HouseLayout::Shelves()) {
        // Half the depth plus 0.8 in front of the shelf: one 0.4 deep is searched from 1.0 off its
        // centre.
        HouseKnowledge::Spot spot{s.room, s.position + Facing(s.yaw) * (s.size.z / 2 + 0.8f), {}, ""};
        for (float board : s.boardTops) spot.looks.push_back(s.position + Vector3{0, board + 0.03f, 0});
        spots.push_back(spot);
    }
    // The focus is the table's own centre, where nobody can stand; HousePlan passes it through
    // StandNear to get a place beside it.
    for (const HouseLayout::Furniture& t : HouseLayout::Tables())
        spots.push_back({t.room, t.position, {t.position + Vector3{0, t.size.y + 0.03f, 0}}, ""});
    const HouseLayout::Furniture& safe = HouseLayout::Safe();
    spots.push_back({safe.room, safe.position + Facing(safe.yaw) * 1.3f, {scenes::InsideSafe()}, "Safe"});
    const HouseLayout::Furniture& cabinet = HouseLayout::WeaponCabinet();
    spots.push_back(
        {cabinet.room, cabinet.position + Facing(cabinet.yaw) * 1.35f, {scenes::InsideWeaponCabinet()}, "WeaponCabinet"});
    return spots;
}

}  // namespace

std::span<const HouseKnowledge::FrontLock> HouseKnowledge::FrontLocks() { return kFrontLocks; }
std::span<const HouseKnowledge::LockedDoor> HouseKnowledge::LockedDoors() { return kLockedDoors; }
std::span<const std::string_view> HouseKnowledge::ItemTags() { return kItemTags; }

std::span<const HouseKnowledge::Spot> HouseKnowledge::Spots() {
    // Built on the first call and kept for the whole run, so returned spans stay valid and indices
    // keep their meaning.
    static const std::vector<Spot> spots = MakeSpots();
    return spots;
}

Vector3 HouseKnowledge::FrontDoorStand() {
    const HouseLayout::Doorway& door = HouseLayout::FrontDoor();
    return door.centre - door.normal * 1.2f;
}

Vector3 HouseKnowledge::SafeStand() { return Spots()[Spots().size() - 2].focus; }
Vector3 HouseKnowledge::CabinetStand() { return Spots().back().focus; }

// A name with no doorway yields a default vector instead of failing, here and in DoorLeaf.
Vector3 HouseKnowledge::DoorStand(std::string_view door) {
    const HouseLayout::Doorway* way = HouseLayout::FindDoorway(door);
    return way ? way->centre - way->normal * 1.1f : Vector3{};
}

Vector3 HouseKnowledge::DoorLeaf(std::string_view door) {
    const HouseLayout::Doorway* way = HouseLayout::FindDoorway(door);
    return way ? way->centre + Vector3{0, 1.0f, 0} : Vector3{};
}

// Bed n gives sides 2n and 2n + 1. Evasion remembers bad sides by these indices between calls, so
// the order must not vary.
std::vector<Vector3> HouseKnowledge::BedSides() {
    std::vector<Vector3> sides;
    for (const HouseLayout::Furniture& bed : HouseLayout::Beds()) {
        // Beside the long side, within reach of the space under it.
        const Vector3 across = Facing(bed.yaw + 90) * (bed.size.x / 2 + 0.45f);
        // A bed 1.2 wide is approached from 0.6 + 0.45 = 1.05 to either side of its centre.
        sides.push_back(bed.position + across);
        sides.push_back(bed.position - across);
    }
    return sides;
}

}  // namespace autoplay
