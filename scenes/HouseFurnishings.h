#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// What says which room is which: a bath, a basin and a mirror; a stove and
// cupboards; a wardrobe; chairs; pictures on the walls; the splintered
// boards round the storeroom's hole. All of it stands still, so its light is
// baked with the house's.
void AddHouseFurnishings(platform::Scene& scene);

}  // namespace scenes
