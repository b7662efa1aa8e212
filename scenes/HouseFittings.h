#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// What the house's light comes from: a cord, a cloth shade and a bulb at every
// lamp of the house, and boarded windows on the outer walls with a faint
// moonlight through them.
void AddHouseFittings(platform::Scene& scene);

}  // namespace scenes
