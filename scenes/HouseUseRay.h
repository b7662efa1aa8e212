#pragma once

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace scenes {

// The player's use ray on the eye, with its prompt for each control scheme
// on a canvas of its own. Returns that canvas: it belongs with the player's
// controls, hidden at death and between days.
platform::GameObject& AddHouseUseRay(platform::Scene& scene, platform::Transform* eye, bool usePCControls);

}  // namespace scenes
