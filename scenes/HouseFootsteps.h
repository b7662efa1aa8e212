#pragma once

#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "scenes/FloorSurface.h"

namespace platform {
class AudioClip;
}
namespace player {
class PlayerMovement;
}

namespace scenes {

// Gives the player's steps the sound of the floor under them: as the body
// goes from room to room, the movement's footstep list becomes that floor's.
// The list keeps its length, so the step drawn at random costs the same
// random numbers wherever the player walks.
class HouseFootsteps : public platform::Behaviour {
public:
    player::PlayerMovement* movement = nullptr;

    // The floor at a point on it: by the room that holds the point; outside
    // the house, the gravel path.
    static FloorSurface SurfaceAt(platform::Vector3 feet);

    FloorSurface surface() const { return surface_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Use(FloorSurface surface);

    std::array<std::vector<const platform::AudioClip*>, 5> clips_;
    FloorSurface surface_ = FloorSurface::Wood;
};

}  // namespace scenes
