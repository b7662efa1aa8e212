#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json {

// Plain records as JSON text, for values kept in the stored settings.
// Reading returns nothing for text that is not valid JSON, lacks the member or
// holds anything but booleans in it; the length is left for the reader to judge.
// Writing gives compact text: {"visibleStates":[true,false,true]}.
std::optional<std::vector<bool>> ReadBoolArray(std::string_view text, std::string_view member);
std::string WriteBoolArray(std::string_view member, const std::vector<bool>& values);

}  // namespace platform::json
