#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class AudioSource;
class GameObject;
class Transform;
}  // namespace platform

namespace scenes {

// Builds a chase tune up while it plays: each layer comes in after the chase
// has lasted a while or once the chaser is within a reach of the player,
// whichever is first. The layers play from the tune's own time, so they keep
// its beat; they follow its fades and stop when it stops. The house's Crone
// and the yard's madman are chased to the same build.
class ChaseMusicLayers : public platform::Behaviour {
public:
    struct Layer {
        platform::AudioSource* source = nullptr;
        float enterAfter = 0;   // seconds of chase
        float enterWithin = 0;  // metres from the player
        float volume = 1;       // at full strength, beside the tune's own
    };

    platform::AudioSource* tune = nullptr;
    // The tune's volume at full: below it the tune is fading and the layers fade with it.
    float tuneVolume = 1;
    // While this is false and the tune plays on, the tune is fading out and the chase's count holds, so a
    // chase that resumes builds on. None: the chase lasts as long as the tune plays.
    const bool* chasing = nullptr;
    const platform::Behaviour* chaser = nullptr;
    const platform::Transform* player = nullptr;
    std::vector<Layer> layers;

    // How far in, 0 to 1, the layer is after `chaseSeconds` of chase with
    // the chaser `distance` away: it rises over 2 s of chase, or over 2 m nearer.
    static float Strength(const Layer& layer, float chaseSeconds, float distance);

    float chaseSeconds() const { return chaseSeconds_; }

protected:
    // After the frame's fades have run, so a layer stops in the frame the tune does.
    void LateUpdate() override;

private:
    float chaseSeconds_ = 0;
};

// The layers of "chase_theme" (drums, strings, shrieks) on `owner`, over `tune` at its full `tuneVolume`.
ChaseMusicLayers& AddChaseMusicLayers(platform::GameObject& owner, platform::AudioSource& tune, float tuneVolume,
                                      const platform::Behaviour* chaser, const platform::Transform* player);

}  // namespace scenes
