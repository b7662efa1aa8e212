#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace extra {
class MadEnemyAI;
}

namespace scenes {

// The arrival: the house's back door, the wall that shuts it off behind the
// player, the camera that watches the door and the cutscene that lets the
// madman loose.
void AddExtraCutscene(platform::Scene& scene, platform::GameObject* player, extra::MadEnemyAI& madman);

}  // namespace scenes
