#pragma once

namespace hunter {
class Crone_AI;
}
namespace platform {
class Camera;
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

// Training, when the menu chose it: Crone spares the player, the minimap shows her senses and a line teaches
// each control the first time it matters. Nothing of it is built otherwise. Built after everything it watches.
void AddHouseTraining(platform::Scene& scene, hunter::Crone_AI* crone, platform::GameObject& playerBody, bool touch);

// The marks of her senses, drawn by `mapCamera` alone.
void AddTrainingMapMarks(platform::Scene& scene, hunter::Crone_AI* crone, platform::Camera* mapCamera);

}  // namespace scenes
