#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace menus {

// Whether the house shows its three optional objects, entry i for object i; stored as
// {"visibleStates":[false,true,false]}.
struct ObjectsVisibilityData {
    std::vector<bool> visibleStates = std::vector<bool>(3, false);

    // The stored record under `key`, or `fallback` for all three when the text is empty, is not a record,
    // or holds other than exactly three entries.
    static ObjectsVisibilityData Load(std::string_view key, bool fallback);
    std::string ToJson() const;
};

}  // namespace menus
