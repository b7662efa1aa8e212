#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

// The player rig at the spawn point: body "Player" (controller, movement,
// pusher, crouch clips) > "CrouchRig" > "HeadRig" (bad-landing clip) >
// "Main Camera", a "Foot" trigger for creaking boards, the hand rig that
// follows the camera, and both control schemes' screen controls.
class HousePlayer {
public:
    static platform::GameObject& Build(platform::Scene& scene, bool touchControls);
};

}  // namespace scenes
