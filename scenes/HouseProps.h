#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// Things that react to the player without the hunter hearing them: ornaments on the tables and shelves that a
// passing shoulder knocks down, and plaster bits that crumble from the storeroom ceiling as the house opens.
void AddHouseProps(platform::Scene& scene);

}  // namespace scenes
