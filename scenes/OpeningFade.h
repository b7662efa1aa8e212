#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// A black picture over everything but the pause panel that clears in the scene's first moments, so a scene
// opens from black instead of popping in.
void AddOpeningFade(platform::Scene& scene);

}  // namespace scenes
