#pragma once

namespace platform {
class Scene;
class Transform;
}  // namespace platform
namespace hunter {
class Crone_AI;
}

namespace scenes {

// The chase tune, fading in while Crone chases the player she has seen and
// building up in layers as the chase goes on and she nears `player`.
void AddHouseChaseMusic(platform::Scene& scene, hunter::Crone_AI* crone, const platform::Transform* player);

}  // namespace scenes
