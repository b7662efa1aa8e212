/*
 * Checks that each of the four item layouts can be finished and that the later ones differ from
 * the first. For every layout it finds the pickups by name, works out from their positions which
 * key each lies behind, and then collects keys step by step until no further item comes within
 * reach.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "HouseRun.h"
#include "scenes/HouseCabinets.h"
#include "scenes/HouseLayout.h"

namespace {

using platform::Vector3;

// What has to be opened to reach a place: its locked room, the safe or the cabinet.
std::string LockOf(Vector3 p) {
    // The safe and the cabinet are tried before the rooms, because the room test would otherwise
    // answer first for a point inside one.
    if (Vector3::Distance(p, scenes::InsideSafe()) < 0.3f) return "SafeKey";
    if (Vector3::Distance(p, scenes::InsideWeaponCabinet()) < 0.3f) return "CabinetKey";
    for (const auto& room : scenes::HouseLayout::Rooms()) {
        // The 0.01 lets an item lie exactly on the floor despite rounding, and the 3 above it
        // keeps storeys apart. A point exactly on a room's edge belongs to no room.
        const bool inside = p.x > room.floor.minX && p.x < room.floor.maxX && p.z > room.floor.minZ &&
                            p.z < room.floor.maxZ && p.y >= room.floorY - 0.01f && p.y < room.floorY + 3;
        if (!inside) continue;
        if (room.name == "Cellar") return "CellarKey";
        if (room.name == "Storeroom") return "StoreroomKey";
        return "";
    }
    // No item has this as its tag, so whatever gets it can never be reached in the search below.
    return "outside every room";
}

TEST(HouseItemSets, EachOfTheFourLayoutsCanBeWonAndEachLaysTheToolsOutDifferently) {
    house_scenario::HouseRun house(1);
    const char* tags[] = {"CellarKey", "StoreroomKey", "PadlockKey", "CodePaper", "Hammer", "Pliers1",
                          "Pliers2",   "DoorKey",      "SafeKey",    "CabinetKey", "Screwdriver"};
    std::map<std::string, Vector3> first;
    for (int set = 1; set <= 4; ++set) {
        SCOPED_TRACE("layout " + std::to_string(set));
        std::map<std::string, std::string> lockOf;
        int moved = 0;
        for (const char* tag : tags) {
            // The first layout has no number: "HammerPickup" there is "HammerPickup3" in the
            // third.
            const std::string name = std::string(tag) + "Pickup" + (set == 1 ? "" : std::to_string(set));
            platform::GameObject* item = nullptr;
            // Goes through all objects because the pickups of layouts 2 to 4 are inactive.
            for (platform::GameObject* o : house.engine.scene().AllObjects())
                if (o->name() == name) item = o;
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(item->activeSelf(), set == 1) << name << ": only the first layout lies out";
            const Vector3 at = item->transform().position();
            lockOf[tag] = LockOf(at);
            EXPECT_NE(lockOf[tag], "outside every room") << name;
            if (set == 1) {
                first[tag] = at;
            } else {
                // Adds 1 for an item more than 0.1 from its place in the first layout; later
                // layouts are not compared with one another.
                moved += Vector3::Distance(first[tag], at) > 0.1f;
            }
        }
        if (set > 1) {
            EXPECT_EQ(moved, 10) << "all but the screwdriver lie elsewhere";
        }
        // Open whatever the keys in reach open, until nothing more opens.
        std::set<std::string> reached;
        // Say the hammer is in the cellar, the cellar key in the safe and the safe key in the
        // open. The first pass reaches the safe key, the second the cellar key and then the
        // hammer, and the third adds nothing and ends the loop. Two keys locked behind each other
        // are never reached.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [tag, lock] : lockOf)
                if (!reached.count(tag) && (lock.empty() || reached.count(lock))) grew = reached.insert(tag).second;
        }
        EXPECT_EQ(reached.size(), std::size(tags)) << "something lies behind a lock whose key cannot be reached";
    }
}

}  // namespace
