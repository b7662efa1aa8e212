#pragma once

#include <vector>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace extra {
class MadEnemyAI;
}

namespace scenes {

struct ExtraMadmanRefs {
    platform::GameObject* player = nullptr;
    std::vector<platform::GameObject*> uiObjectsToHide;
};

// The madman at his entrance by the back door (hidden until the cutscene
// shows him), his figure, clips, roar, slash and chase music, and the screens
// of his strikes: the blood, the attack view, the blackout and the game over.
extra::MadEnemyAI& AddExtraMadman(platform::Scene& scene, const ExtraMadmanRefs& refs);

}  // namespace scenes
