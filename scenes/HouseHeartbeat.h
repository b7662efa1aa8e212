#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
class AudioSource;
class Scene;
class Transform;
}  // namespace platform
namespace hunter {
class Crone_AI;
}

namespace scenes {

// The player's own heart, heard when Crone comes near or hunts them: it
// beats faster and louder the closer she is, and races through a chase.
class HouseHeartbeat : public platform::Behaviour {
public:
    hunter::Crone_AI* crone = nullptr;
    const platform::Transform* player = nullptr;
    platform::AudioSource* source = nullptr;
    const platform::AudioClip* beat = nullptr;

    struct Pulse {
        float beatsPerMinute;
        float volume;  // 0: not heard at all
    };
    // Unheard beyond 12 m, 72 beats a minute as she comes within it, 150 at
    // 2 m or nearer; a chase never lets it fall below a third of the way.
    static Pulse PulseFor(float distance, bool chasing);

protected:
    void Update() override;

private:
    float sinceBeat_ = 0;
};

void AddHouseHeartbeat(platform::Scene& scene, hunter::Crone_AI* crone, const platform::Transform* player);

}  // namespace scenes
