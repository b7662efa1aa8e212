// Any text as an input script: parsing either gives a script or one error naming a line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto script =
        platform::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt", error);
    if (script.has_value() == !error.empty()) __builtin_trap();  // exactly one of a script and an error
    return 0;
}
