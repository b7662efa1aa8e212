#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// The house's own low sound, looping under everything from the first frame:
// without it the quiet between footsteps is dead air, not a house. Over it
// the house settles at random (HouseSettling).
void AddHouseAmbience(platform::Scene& scene);

}  // namespace scenes
