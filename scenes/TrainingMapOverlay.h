#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace hunter {
class Crone_AI;
}
namespace platform {
class Camera;
class GameObject;
class MeshRenderer;
}  // namespace platform

namespace scenes {

// Draws Crone's senses on the minimap, on a layer only the map's camera shows: her view cone as far as she sees,
// a ring for each noise she hears showing its reach, the trail she has walked and the spot she heads for. The
// scene makes the pieces; they are only moved, shown and hidden here.
class TrainingMapOverlay : public platform::Behaviour {
public:
    hunter::Crone_AI* crone = nullptr;
    platform::Camera* mapCamera = nullptr;
    int overlayLayer = 0;
    platform::GameObject* cone = nullptr;         // a renderer whose mesh is made to her cone at the start
    platform::GameObject* destination = nullptr;
    std::vector<platform::GameObject*> rings;      // flat rings of radius 1
    std::vector<platform::GameObject*> trail;
    float ringSeconds = 1.5f;
    float quietReach = 4;  // the ring's size when she hears the whole house
    float trailInterval = 0.5f;

    // Dark enough that the trail and the noise rings stand out on it.
    static constexpr platform::Color CONE_COLOUR{0.5f, 0.08f, 0.06f, 1};

    // Noise handlers, subscribed to the three noise events while enabled.
    void OnNoise(platform::Vector3 position);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static void PlaceFlat(platform::GameObject& piece, platform::Vector3 at, float lift);
    struct Ring {
        platform::GameObject* piece = nullptr;
        platform::Vector3 at;
        float age = -1;  // below zero: unused
    };
    std::vector<Ring> rings_;
    int trailNext_ = 0;
    float trailTimer_ = 0;
};

}  // namespace scenes
