#pragma once

namespace platform {
class Behaviour;
class Camera;
class GameObject;
class Scene;
struct Prefab;
}  // namespace platform

namespace scenes {

// What the leg traps take from the player rig.
struct HouseTrapsRefs {
    platform::GameObject* player = nullptr;           // gets the trap detector
    platform::Behaviour* playerMovement = nullptr;    // frozen while caught
    platform::Camera* playerCamera = nullptr;         // origin of the aim ray
    platform::GameObject* canvas = nullptr;           // parent of the release button and bar
};

// The leg trap Crone lays and the ones already lying in the house: a steel
// plate with two jaws that snap up ("Beartrap"), a trigger on its own object.
const platform::Prefab& BearTrapTemplate();

// The trap manager with its release button and progress bar, and a few traps
// lying on the ground floor. Returns the manager's object.
platform::GameObject& AddHouseTraps(platform::Scene& scene, const HouseTrapsRefs& refs);

}  // namespace scenes
