#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform
namespace hunter {
class ChaseMusicManager;
class Crone_AI;
}  // namespace hunter

namespace scenes {

// Builds the chase tune up while it plays: each layer comes in after the
// chase has lasted a while or once Crone is within a reach of the player,
// whichever is first. The layers play from the tune's own time, so they keep
// its beat; they follow its fades and stop when it stops.
class HouseChaseLayers : public platform::Behaviour {
public:
    struct Layer {
        platform::AudioSource* source = nullptr;
        float enterAfter = 0;   // seconds of chase
        float enterWithin = 0;  // metres from the player
        float volume = 1;       // at full strength, beside the tune's own
    };

    hunter::ChaseMusicManager* music = nullptr;
    platform::AudioSource* tune = nullptr;
    hunter::Crone_AI* crone = nullptr;
    const platform::Transform* player = nullptr;
    std::vector<Layer> layers;

    // How far in, 0 to 1, the layer is after `chaseSeconds` of chase with
    // Crone `distance` away: it rises over 2 s of chase, or over 2 m nearer.
    static float Strength(const Layer& layer, float chaseSeconds, float distance);

    float chaseSeconds() const { return chaseSeconds_; }

protected:
    // After the frame's fades have run, so a layer stops in the frame the tune does.
    void LateUpdate() override;

private:
    float chaseSeconds_ = 0;
};

}  // namespace scenes
