#pragma once

#include <string_view>

namespace platform {

// Reads the whole text as a decimal number, as std::from_chars does: no leading space, no '+', no hex.
bool ParseReal(std::string_view text, double& out);
bool ParseReal(std::string_view text, float& out);

}  // namespace platform
