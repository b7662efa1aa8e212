#pragma once

#include <functional>
#include <optional>

namespace hunter {

// Which of `pointCount` spawn points gets the trap laid after an alert: one
// index drawn by `draw(count)` in [0, count). Without a template or any point
// nothing is drawn, which leaves the house's random sequence as it was; a
// drawn point that is gone (`pointPresent(index)` false) means no trap this
// time rather than a second draw.
std::optional<int> ChooseTrapSpawnPoint(bool hasTemplate, int pointCount, const std::function<int(int)>& draw,
                                        const std::function<bool(int)>& pointPresent);

}  // namespace hunter
