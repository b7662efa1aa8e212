/*
 * Holds the house's plan as constant tables and hands them out through static accessors. The
 * tables refer to each other by name: a doorway, a bed or a shelf names its room, and the two Find
 * functions turn such a name into its entry by exact match. RoomAt goes the other way, from a
 * point to a room, by rectangle and floor height. The tables last for the whole run, so returned
 * spans, references and pointers stay valid and need no freeing.
 */
#include "scenes/HouseLayout.h"

#include <array>

namespace scenes {

namespace {

using platform::Vector3;
using Room = HouseLayout::Room;
using Doorway = HouseLayout::Doorway;

constexpr float kUp = HouseLayout::kUpperFloorY;
constexpr float kCellar = HouseLayout::kCellarFloorY;

// Upper rooms repeat the rectangles of the rooms below, so x and z alone don't settle a place.
// Neighbours share an edge and Rect::Contains counts edges in, so a point on a shared wall line
// lies in both; on level floors RoomAt keeps the earlier entry, and reordering the table changes
// that answer.
constexpr std::array kRooms{
    Room{"Hall", "大厅", "the hall", {6, 0, 10, 12}, 0, 0},
    Room{"LivingRoom", "客厅", "the living room", {0, 0, 6, 6}, 0, 0},
    Room{"Kitchen", "厨房", "the kitchen", {0, 6, 6, 12}, 0, 0},
    Room{"Bathroom", "浴室", "the bathroom", {10, 8, 16, 12}, 0, 0},
    Room{"Cellar", "地窖", "the cellar", {10, 0, 16, 8}, kCellar, 0},
    Room{"Landing", "楼梯平台", "the landing", {6, 0, 10, 12}, kUp, 1},
    Room{"StartBedroom", "你的卧室", "your bedroom", {0, 6, 6, 12}, kUp, 1},
    Room{"GuestBedroom", "客房", "the guest room", {0, 0, 6, 6}, kUp, 1},
    Room{"ChildBedroom", "儿童房", "the child's room", {10, 8, 16, 12}, kUp, 1},
    Room{"Storeroom", "储藏室", "the storeroom", {10, 0, 16, 8}, kUp, 1},
};

constexpr float kW = HouseLayout::kDoorWidth;
constexpr float kH = HouseLayout::kDoorHeight;
constexpr Vector3 kEast{1, 0, 0};
constexpr Vector3 kNorth{0, 0, 1};
constexpr Vector3 kSouth{0, 0, -1};

// Each hinge lies half a door width from the centre along the wall, as in 3 - 0.5 = 2.5 for the
// living room. The hinges are written out, so a new kDoorWidth needs new hinges too.
constexpr std::array kDoorways{
    Doorway{"LivingRoomDoor", {6, 0, 3}, kW, kH, kEast, "LivingRoom", "Hall", {6, 0, 2.5f}},
    Doorway{"KitchenDoor", {6, 0, 9}, kW, kH, kEast, "Kitchen", "Hall", {6, 0, 8.5f}},
    Doorway{"KitchenLivingDoor", {3, 0, 6}, kW, kH, kNorth, "LivingRoom", "Kitchen", {2.5f, 0, 6}},
    Doorway{"BathroomDoor", {10, 0, 10}, kW, kH, kEast, "Hall", "Bathroom", {10, 0, 9.5f}},
    Doorway{"CellarDoor", {10, 0, 1.5f}, kW, kH, kEast, "Hall", "Cellar", {10, 0, 1}},
    Doorway{"FrontDoor", {8, 0, 0}, kW, kH, kSouth, "Hall", "Outside", {7.5f, 0, 0}},
    Doorway{"StartBedroomDoor", {6, kUp, 9}, kW, kH, kEast, "StartBedroom", "Landing", {6, kUp, 8.5f}},
    Doorway{"GuestBedroomDoor", {6, kUp, 3}, kW, kH, kEast, "GuestBedroom", "Landing", {6, kUp, 2.5f}},
    Doorway{"ChildBedroomDoor", {10, kUp, 10}, kW, kH, kEast, "Landing", "ChildBedroom", {10, kUp, 9.5f}},
    Doorway{"StoreroomDoor", {10, kUp, 1.5f}, kW, kH, kEast, "Landing", "Storeroom", {10, kUp, 1}},
};

// 18 risers of 0.178 and treads of 0.28 climb the storey in 4.76 units, gentle
// enough for the navigation agent's 0.25 climb.
constexpr std::array kStairs{
    HouseLayout::Staircase{"MainStairs", {9.3f, 0, 3}, {9.3f, kUp, 7.76f}, 1.2f, 18, kUp / 18, 0.28f, kNorth},
    HouseLayout::Staircase{"CellarSteps", {12.68f, kCellar, 1.5f}, {11, 0, 1.5f}, 2.8f, 7, -kCellar / 7, 0.28f,
                           {-1, 0, 0}},
};

constexpr HouseLayout::Drop kDrop{{13, 3, 15, 6}, kUp, kCellar, "Storeroom", "Cellar"};

using Furniture = HouseLayout::Furniture;
constexpr Vector3 kBedSize{1.0f, 1.3f, 2.0f};
constexpr std::array kBeds{
    Furniture{"PlayerBed", "StartBedroom", {1.2f, kUp, 10.8f}, kBedSize, 90},
    Furniture{"GuestBed", "GuestBedroom", {1.2f, kUp, 3.0f}, kBedSize, 90},
    Furniture{"ChildBed", "ChildBedroom", {14.8f, kUp, 10.5f}, kBedSize, 270},
};

constexpr std::array kTables{
    Furniture{"KitchenTable", "Kitchen", {3.0f, 0, 9.3f}, {1.6f, 1.0f, 0.9f}, 0},
    Furniture{"LivingTable", "LivingRoom", {3.2f, 0, 2.8f}, {1.4f, 1.0f, 0.9f}, 0},
    Furniture{"StoreroomTable", "Storeroom", {11.5f, kUp, 6.6f}, {1.4f, 1.0f, 0.9f}, 90},
};

constexpr Furniture kSafe{"Safe", "LivingRoom", {0.5f, 0, 1.2f}, {0.6f, 0.7f, 0.6f}, 90};
constexpr Furniture kWeaponCabinet{"WeaponCabinet", "GuestBedroom", {4.5f, kUp, 0.35f}, {0.8f, 1.8f, 0.45f}, 0};

using Shelf = HouseLayout::Shelf;
// Positions put a shelf's back at the wall's inner face: for KitchenShelf 11.7 + 0.4 / 2 = 11.9,
// the edge at 12 less half a wall. A deeper shelf must move out by half the added depth.
constexpr std::array kShelves{
    Shelf{"KitchenShelf", "Kitchen", {1.6f, 0, 11.7f}, {1.6f, 1.8f, 0.4f}, 180, {0.6f, 1.1f, 1.6f}},
    Shelf{"LivingShelf", "LivingRoom", {0.3f, 0, 4.8f}, {1.4f, 1.8f, 0.4f}, 90, {0.6f, 1.1f, 1.6f}},
    Shelf{"BathroomShelf", "Bathroom", {13.0f, 0, 11.72f}, {1.2f, 1.8f, 0.35f}, 180, {0.6f, 1.1f, 1.6f}},
    Shelf{"CellarShelf", "Cellar", {15.7f, kCellar, 6.0f}, {1.6f, 1.8f, 0.4f}, 270, {0.6f, 1.1f, 1.6f}},
    Shelf{"StoreroomShelf", "Storeroom", {15.7f, kUp, 1.5f}, {1.6f, 1.8f, 0.4f}, 270, {0.6f, 1.1f, 1.6f}},
    Shelf{"ChildShelf", "ChildBedroom", {11.2f, kUp, 11.72f}, {1.2f, 1.8f, 0.35f}, 180, {0.6f, 1.1f, 1.6f}},
};

// The order is the round itself: ground floor, cellar, then upstairs. Each y must be the floor
// height of the room meant, since the same x and z exist on two levels.
constexpr std::array kPatrol{
    Vector3{7.3f, 0, 1.5f},     Vector3{4.5f, 0, 4.5f},     Vector3{4.5f, 0, 7.5f},
    Vector3{7.3f, 0, 10.5f},    Vector3{12.5f, 0, 9.5f},    Vector3{14.5f, kCellar, 6.8f},
    Vector3{7.2f, kUp, 10.5f},  Vector3{4.0f, kUp, 8.0f},   Vector3{12.0f, kUp, 9.5f},
    Vector3{7.2f, kUp, 1.5f},   Vector3{4.0f, kUp, 1.5f},   Vector3{11.5f, kUp, 1.5f},
};

}  // namespace

std::span<const HouseLayout::Room> HouseLayout::Rooms() { return kRooms; }
std::span<const HouseLayout::Doorway> HouseLayout::Doorways() { return kDoorways; }
// A flight has one tread fewer than risers: the cellar's 7 risers give 6 x 0.28 = 1.68, which is
// 12.68 - 11. Change the count and the ends must follow.
std::span<const HouseLayout::Staircase> HouseLayout::Staircases() { return kStairs; }
const HouseLayout::Drop& HouseLayout::TheDrop() { return kDrop; }
std::span<const HouseLayout::Furniture> HouseLayout::Beds() { return kBeds; }
std::span<const HouseLayout::Furniture> HouseLayout::Tables() { return kTables; }
std::span<const HouseLayout::Shelf> HouseLayout::Shelves() { return kShelves; }
const HouseLayout::Furniture& HouseLayout::Safe() { return kSafe; }
const HouseLayout::Furniture& HouseLayout::WeaponCabinet() { return kWeaponCabinet; }
// Dereferenced unchecked, so kDoorways must keep an entry with exactly this name.
const HouseLayout::Doorway& HouseLayout::FrontDoor() { return *FindDoorway("FrontDoor"); }
// With the size below, the box spans x 6.1 to 8.6, from the west wall's face to 0.1 short of the
// main stairs' side.
platform::Vector3 HouseLayout::BellPassageCentre() { return {7.35f, 1.05f, 6.0f}; }
platform::Vector3 HouseLayout::BellPassageSize() { return {2.5f, 2.1f, 1.0f}; }
HouseLayout::SpawnPoint HouseLayout::PlayerSpawn() { return {{2.6f, kUp, 10.8f}, 90}; }
HouseLayout::SpawnPoint HouseLayout::HunterSpawn() { return {{7.2f, 0, 10.5f}, 180}; }
std::span<const platform::Vector3> HouseLayout::PatrolPoints() { return kPatrol; }

// Null for a name without a room, such as a doorway's "Outside".
const HouseLayout::Room* HouseLayout::FindRoom(std::string_view name) {
    for (const Room& r : kRooms)
        if (r.name == name) return &r;
    return nullptr;
}

const HouseLayout::Doorway* HouseLayout::FindDoorway(std::string_view name) {
    for (const Doorway& d : kDoorways)
        if (d.name == name) return &d;
    return nullptr;
}

// Null when the point is outside every rectangle or more than 0.5 below the lowest floor there.
const HouseLayout::Room* HouseLayout::RoomAt(platform::Vector3 point) {
    const Room* best = nullptr;
    for (const Room& r : kRooms) {
        // Half a unit of slack: a point on a stair step or just above a floor still counts.
        if (!r.floor.Contains(point.x, point.z) || r.floorY > point.y + 0.5f) continue;
        // The highest floor that passes wins: at x 12, z 4, height 2.8 gives 3.3 and the storeroom
        // at 3.2, while height 2.5 gives 3.0 and the cellar.
        if (!best || r.floorY > best->floorY) best = &r;
    }
    return best;
}

}  // namespace scenes
