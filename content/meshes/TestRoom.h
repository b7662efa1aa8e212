#pragma once

#include "platform/core/Scene.h"

namespace content {

// A small furnished room for looking at the renderer: textured floor, walls and ceiling, furniture, warm lamps,
// a torch-like spot light on the camera, fog and a light vignette. `crates` adds that many boxes on a grid
// across the floor, so a benchmark can reach a given object count; `lamps` point lights go round the room.
class TestRoom {
public:
    struct Options {
        int crates = 0;
        int lamps = 3;
    };
    static void Build(platform::Scene& scene, const Options& options);
    // Renderers in the built room, for benchmarks that state an object count.
    static int RendererCount(platform::Scene& scene);
};

}  // namespace content
