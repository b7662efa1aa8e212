#pragma once

#include <span>
#include <string_view>

#include "platform/core/Vector3.h"

namespace scenes {

// Where everything in the house stands, in world units (+X east, +Y up, +Z north).
// The house is 16 x 12 with two storeys: the ground floor at y = 0, the upper
// floor at y = 3.2 (ceilings 3.0 high, slabs 0.2 thick). Walls are 0.2 thick and
// centred on the room edges below, so a room's usable floor is its rectangle
// shrunk by 0.1 on every side. The cellar is sunk to y = -1.2 under the
// storeroom, whose broken floor is the drop (3.2 down to -1.2: 4.4 units).
//
// Builders that add doors, noises, items or enemies place them from here, so
// that a change of the house moves everything with it.
class HouseLayout {
public:
    struct Rect {
        float minX, minZ, maxX, maxZ;
        constexpr platform::Vector3 Centre(float y) const { return {(minX + maxX) / 2, y, (minZ + maxZ) / 2}; }
        constexpr bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
    };

    struct Room {
        std::string_view name;
        std::string_view zh, en;  // as a player reads it: "大厅", "the hall"
        Rect floor;      // wall centrelines
        float floorY;    // top of the floor
        int storey;      // 0 ground (the cellar counts as ground), 1 upper
    };

    // A gap in a wall, sized for a door leaf. `centre` is on the floor in the
    // middle of the wall; `normal` points from roomA into roomB; a door hinged
    // at `hinge` (one side of the gap, on the floor) swings into roomB.
    struct Doorway {
        std::string_view name;
        platform::Vector3 centre;
        float width;
        float height;
        platform::Vector3 normal;
        std::string_view roomA;
        std::string_view roomB;  // "Outside" for the front door
        platform::Vector3 hinge;
    };

    // A straight flight of equal steps. `bottom` is the front edge of the first
    // step on the lower floor, `top` the edge of the upper floor it arrives at.
    struct Staircase {
        std::string_view name;
        platform::Vector3 bottom;
        platform::Vector3 top;
        float width;
        int risers;
        float riser;  // height of each step
        float tread;  // depth of each step
        platform::Vector3 direction;  // horizontal, uphill
    };

    // A hole in a floor and what lies below it.
    struct Drop {
        Rect hole;
        float fromY;
        float toY;
        std::string_view room;       // the room with the hole
        std::string_view roomBelow;  // where a fall ends
    };

    // Furniture on a floor: `position` is the middle of its footprint on the
    // floor, `size` its bounding box, `yaw` its turn (0: long side along Z for
    // beds, headboard at -Z). Beds and tables leave 0.95 of clear space under
    // their tops: a crouched player fits, a standing one does not.
    struct Furniture {
        std::string_view name;
        std::string_view room;
        platform::Vector3 position;
        platform::Vector3 size;
        float yaw;
    };

    // A shelf whose boards carry plates, bottles and items. Place things on
    // `position` + (0, boardTop, 0) within `size` x/z.
    struct Shelf {
        std::string_view name;
        std::string_view room;
        platform::Vector3 position;
        platform::Vector3 size;
        float yaw;
        float boardTops[3];
    };

    struct SpawnPoint {
        platform::Vector3 position;  // on the floor
        float yaw;
    };

    // Clearances the rooms are laid out for.
    static constexpr float kStoreyHeight = 3.2f;
    static constexpr float kCeilingHeight = 3.0f;
    static constexpr float kWallThickness = 0.2f;
    static constexpr float kSlabThickness = 0.2f;
    static constexpr float kDoorWidth = 1.0f;
    static constexpr float kDoorHeight = 2.1f;
    static constexpr float kUnderFurnitureClearance = 0.95f;
    static constexpr float kCellarFloorY = -1.2f;
    static constexpr float kPlayerEyeHeight = 1.5f;  // above the floor, standing
    static constexpr float kUpperFloorY = 3.2f;
    static constexpr Rect kFootprint{0, 0, 16, 12};

    static std::span<const Room> Rooms();
    static std::span<const Doorway> Doorways();
    static std::span<const Staircase> Staircases();  // [0] the main staircase, [1] the cellar steps
    static const Staircase& MainStaircase() { return Staircases()[0]; }
    static const Drop& TheDrop();
    static std::span<const Furniture> Beds();    // [0] the bed the player wakes in, [2] the child's
    static std::span<const Furniture> Tables();
    static std::span<const Shelf> Shelves();
    // Steel and wood boxes with a door on the side facing `yaw` (0: +Z):
    // the living room's safe and the guest bedroom's weapon cabinet.
    static const Furniture& Safe();
    static const Furniture& WeaponCabinet();
    static const Doorway& FrontDoor();
    // The narrow way past the stairs where the bell hangs: a box (centre, size).
    static platform::Vector3 BellPassageCentre();
    static platform::Vector3 BellPassageSize();
    static SpawnPoint PlayerSpawn();
    // A good start for the hunter: the ground-floor hall.
    static SpawnPoint HunterSpawn();
    // Walkable points, one or two per room, in a round the hunter can walk.
    static std::span<const platform::Vector3> PatrolPoints();

    static const Room* FindRoom(std::string_view name);
    static const Doorway* FindDoorway(std::string_view name);
    // The room whose floor holds the point (by rectangle and nearest floor height below it).
    static const Room* RoomAt(platform::Vector3 point);
};

}  // namespace scenes
