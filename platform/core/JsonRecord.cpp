/*
 * Reads and writes a list of booleans as one named member of a JSON object, with failures on
 * reading reported as an empty optional.
 */
#include "platform/core/JsonRecord.h"

#include <nlohmann/json.hpp>

namespace platform::json {

std::optional<std::vector<bool>> ReadBoolArray(std::string_view text, std::string_view member) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    // Parsing is told not to throw, so bad text shows up here as a discarded value.
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    auto it = doc.find(member);
    if (it == doc.end() || !it->is_array()) return std::nullopt;
    std::vector<bool> values;
    values.reserve(it->size());
    for (const auto& entry : *it) {
        // One entry of another type refuses the whole list; an empty array is valid.
        if (!entry.is_boolean()) return std::nullopt;
        values.push_back(entry.get<bool>());
    }
    return values;
}

std::string WriteBoolArray(std::string_view member, const std::vector<bool>& values) {
    nlohmann::json array = nlohmann::json::array();
    for (bool v : values) array.push_back(v);
    nlohmann::json doc = nlohmann::json::object();
    doc[std::string(member)] = std::move(array);
    // Invalid UTF-8 in the name is replaced, where the default would throw.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform::json
