#pragma once

#include <vector>

namespace platform {
class Camera;
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

// What the noises and doors of the house hook onto, made by the house builder first.
struct HouseNoisesAndDoorsRefs {
    platform::GameObject* playerFoot = nullptr;     // the "Foot" trigger of the player rig
    platform::Camera* playerCamera = nullptr;       // the door ray's origin
    platform::GameObject* playerBody = nullptr;     // carries the door ray
    bool usePCControl = true;
    // Hand objects of the two keys, in order: cellar door, storeroom door.
    std::vector<platform::GameObject*> doorKeys;
};

// Creaking boards, the bell in its passage, plates and bottles on shelves and
// tables, and a door in every inner doorway with the player's door ray.
// Returns the canvas of the door prompts and the key hint: it belongs with the
// player's controls, hidden at death and between days.
platform::GameObject& AddHouseNoisesAndDoors(platform::Scene& scene, const HouseNoisesAndDoorsRefs& refs);

}  // namespace scenes
