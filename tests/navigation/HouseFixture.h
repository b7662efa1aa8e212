#pragma once

#include "BoxSoup.h"
#include "platform/core/Vector3.h"

// A small two-storey house of boxes. Ground floor: rooms A (x 0..6) and B
// (x 6..12) split by a wall at x = 6 with two 0.8 m doorways, the near one at
// z 1.0..1.8 and the far one at z 6.0..6.8. A hall (x 12..20, z 0..4)
// continues the ground floor; a staircase of fifteen 0.2 m risers climbs
// along +x at z 0..1.2 to an upper floor (x 16.5..20, z 0..4, top 3.0) that
// stands above the hall's end. An island (x 14..16, z 6..8) is cut off.
namespace house {

inline constexpr float kUpperFloor = 3.0f;
inline constexpr platform::Vector3 kRoomA{3.0f, 0.0f, 1.4f};
inline constexpr platform::Vector3 kRoomB{9.0f, 0.0f, 1.4f};
inline constexpr platform::Vector3 kUpper{18.5f, 3.0f, 2.5f};
inline constexpr platform::Vector3 kHallUnderUpper{18.5f, 0.0f, 2.5f};
inline constexpr platform::Vector3 kIsland{15.0f, 0.0f, 7.0f};
// The leaf that closes the near doorway, as a box.
inline constexpr platform::Vector3 kNearDoorCenter{6.0f, 1.0f, 1.4f};
inline constexpr platform::Vector3 kNearDoorSize{0.2f, 2.0f, 0.8f};

// Calls add(min, max) for every box.
template <class Add>
void ForEachBox(Add&& add) {
    using platform::Vector3;
    add(Vector3(0, -0.2f, 0), Vector3(12, 0, 8));       // ground of both rooms
    add(Vector3(12, -0.2f, 1.2f), Vector3(20, 0, 4));   // hall beside and under the stairs
    add(Vector3(5.9f, 0, 0), Vector3(6.1f, 2.5f, 1.0f));  // wall with two doorways
    add(Vector3(5.9f, 0, 1.8f), Vector3(6.1f, 2.5f, 6.0f));
    add(Vector3(5.9f, 0, 6.8f), Vector3(6.1f, 2.5f, 8.0f));
    for (int i = 1; i <= 15; ++i)
        add(Vector3(12 + (i - 1) * 0.3f, -0.2f, 0), Vector3(12 + i * 0.3f, 0.2f * i, 1.2f));
    add(Vector3(16.5f, 2.8f, 0), Vector3(20, kUpperFloor, 4));  // upper floor
    add(Vector3(14, -0.2f, 6), Vector3(16, 0, 8));               // island
}

inline BoxSoup Soup() {
    BoxSoup soup;
    ForEachBox([&](platform::Vector3 min, platform::Vector3 max) { soup.AddBox(min, max); });
    return soup;
}

}  // namespace house
