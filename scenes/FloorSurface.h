#pragma once

#include <string_view>
#include <vector>

namespace platform {
class AudioClip;
}

namespace scenes {

// What a floor is made of, as the player's steps sound on it.
enum class FloorSurface { Wood, Rug, Tile, Stone, Gravel };

// "wood", "rug", "tile", "stone", "gravel": the family's clips are
// "footstep_<name>_1" to "footstep_<name>_4".
std::string_view FloorSurfaceName(FloorSurface surface);
// The four steps of the surface, as the player's footstep list wants them.
std::vector<const platform::AudioClip*> FootstepClipsOf(FloorSurface surface);

}  // namespace scenes
