/*
 * Turns a floor surface into its sound family name, and that name into the list of step clips
 * found for it.
 */
#include "scenes/FloorSurface.h"

#include <string>

#include "content/sounds/Sounds.h"

namespace scenes {

std::string_view FloorSurfaceName(FloorSurface surface) {
    switch (surface) {
        case FloorSurface::Wood: return "wood";
        case FloorSurface::Rug: return "rug";
        case FloorSurface::Tile: return "tile";
        case FloorSurface::Stone: return "stone";
        case FloorSurface::Gravel: return "gravel";
    }
    // Reached only by a value outside the enum, which then sounds as wood.
    return "wood";
}

std::vector<const platform::AudioClip*> FootstepClipsOf(FloorSurface surface) {
    std::vector<const platform::AudioClip*> clips;
    // Rug gives "footstep_rug_1" to "footstep_rug_4". A clip that comes back null is left out, so
    // the list can be shorter than four.
    const std::string prefix = "footstep_" + std::string(FloorSurfaceName(surface)) + "_";
    for (int i = 1; i <= 4; ++i)
        if (const platform::AudioClip* clip = content::Sounds::Get(prefix + std::to_string(i))) clips.push_back(clip);
    return clips;
}

}  // namespace scenes
