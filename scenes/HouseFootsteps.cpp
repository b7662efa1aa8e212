/*
 * Matches the player's footstep clips to the floor underfoot. Start loads the clips of the five
 * surfaces, and Update looks up the room at the body's position and calls Use only when the
 * surface changes.
 */
#include "scenes/HouseFootsteps.h"

#include <string_view>

#include "platform/core/GameObject.h"
#include "player/PlayerMovement.h"
#include "scenes/HouseLayout.h"

namespace scenes {

namespace {

// Boards upstairs and in the hall, a rug in the living room, tiles where
// there is water, stone below ground.
FloorSurface SurfaceOfRoom(std::string_view room) {
    if (room == "LivingRoom") return FloorSurface::Rug;
    if (room == "Kitchen" || room == "Bathroom") return FloorSurface::Tile;
    if (room == "Cellar") return FloorSurface::Stone;
    // Hall, upstairs rooms and any name not listed above fall through to wood.
    return FloorSurface::Wood;
}

}  // namespace

FloorSurface HouseFootsteps::SurfaceAt(platform::Vector3 feet) {
    const HouseLayout::Room* room = HouseLayout::RoomAt(feet);
    return room ? SurfaceOfRoom(room->name) : FloorSurface::Gravel;
}

void HouseFootsteps::Start() {
    // The enum value is the index into clips_, which has five slots; a sixth surface needs a
    // larger array and a place here.
    for (FloorSurface s : {FloorSurface::Wood, FloorSurface::Rug, FloorSurface::Tile, FloorSurface::Stone,
                           FloorSurface::Gravel})
        clips_[static_cast<std::size_t>(s)] = FootstepClipsOf(s);
    // Called without comparing, because surface_ already starts as Wood and Update would see no
    // change on a wooden floor.
    Use(SurfaceAt(transform().position()));
}

void HouseFootsteps::Update() {
    const FloorSurface now = SurfaceAt(transform().position());
    if (now != surface_) Use(now);
}

void HouseFootsteps::Use(FloorSurface surface) {
    surface_ = surface;
    if (movement) movement->footstepClips = clips_[static_cast<std::size_t>(surface)];
}

}  // namespace scenes
