#pragma once

#include "platform/core/Scene.h"

namespace content {

// A small furnished room for looking at the renderer: textured floor, walls and ceiling, furniture, warm lamps,
// a torch-like spot light on the camera, fog and a light vignette. Small crates on a grid across the floor bring
// the room up to `fillToRenderers` renderers, so a benchmark can state its object count; `lamps` point lights
// stand round the room.
class TestRoom {
public:
    struct Options {
        int fillToRenderers = 0;
        int lamps = 3;
    };
    static void Build(platform::Scene& scene, const Options& options);
};

}  // namespace content
