#pragma once

namespace platform {
class Scene;
}
namespace hunter {
class Crone_AI;
}

namespace scenes {

// The chase tune, fading in while Crone chases the player she has seen.
void AddHouseChaseMusic(platform::Scene& scene, hunter::Crone_AI* crone);

}  // namespace scenes
