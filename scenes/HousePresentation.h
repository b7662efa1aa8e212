#pragma once

namespace platform {
class Camera;
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace scenes {

struct HousePresentationRefs {
    platform::GameObject* playerBody = nullptr;
    platform::Camera* playerCamera = nullptr;
    bool touchControls = false;
};

// The cursor held in the window in both game scenes (free on the touch scheme, where the mouse stands in for a
// finger), and the frame-rate cap and counter.
void AddCursorAndFrameRate(platform::Scene& scene, bool touchControls);
// The cursor held in the window, the frame-rate cap and counter, the screen darkening as Crone comes near, and
// the minimap in the upper right corner. Returns the minimap's canvas, one of the player's controls that the
// day cycle and the death hide.
platform::GameObject& AddHousePresentation(platform::Scene& scene, const HousePresentationRefs& refs);
// The nearness effects follow Crone once she stands in the house.
void AimHouseNearnessEffects(platform::Scene& scene, platform::Transform& crone);

}  // namespace scenes
