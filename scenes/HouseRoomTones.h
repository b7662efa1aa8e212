#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class AudioSource;
class Scene;
class Transform;
}  // namespace platform

namespace scenes {

// Each room's own quiet sound over the house's hum: the player hears the
// clock in the hall, the drip in the kitchen, the vault in the cellar. The
// tone of the room the player is in swells in as the one left behind fades
// out and stops.
class HouseRoomTones : public platform::Behaviour {
public:
    struct Tone {
        std::string_view clip;
        platform::AudioSource* source = nullptr;
    };

    const platform::Transform* player = nullptr;
    std::vector<Tone> tones;
    float volume = 0.5f;
    float fadeSeconds = 1.5f;

    // The tone of a room by its name; outside the house, none (empty).
    static std::string_view ToneOfRoom(std::string_view room);

protected:
    void Update() override;
};

void AddHouseRoomTones(platform::Scene& scene, const platform::Transform* player);

}  // namespace scenes
