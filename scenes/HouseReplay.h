#pragma once

namespace hunter {
class Crone_AI;
}
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

// "How she found you": the recorder of the house's last seconds, the replay's view, and its buttons on the
// pause panel and on the game-over title. Built after everything it records.
void AddHouseReplay(platform::Scene& scene, hunter::Crone_AI* crone, platform::GameObject& playerBody);

}  // namespace scenes
