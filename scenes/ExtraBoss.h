#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

struct ExtraBossRefs {
    platform::GameObject* player = nullptr;  // the fight's reach is measured from the player
    platform::GameObject* sword = nullptr;   // the sword's hand object
    bool touchControls = false;
};

struct ExtraBoss {
    platform::GameObject* brickPile = nullptr;  // bricks heaped against the exit door, gone with the boss
    platform::GameObject* attackControls = nullptr;
    platform::GameObject* music = nullptr;  // the yard's music, under the pause panel's music switch
};

// The boss standing in the east of the yard with its health bar and its
// music, the sword fight, and the brick pile the boss guards.
ExtraBoss AddExtraBoss(platform::Scene& scene, const ExtraBossRefs& refs);

}  // namespace scenes
