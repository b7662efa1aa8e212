#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

// The game-over cinematic on the day cycle's game-over panel: Crone stands in the hall, seen through the
// living room's empty doorway, then close up; a second figure leaps at the camera, and the game-over title
// comes up on black before the main menu.
void AddHouseGameOverCinematic(platform::Scene& scene, platform::GameObject& gameOverPanel,
                               platform::GameObject& crone);

}  // namespace scenes
