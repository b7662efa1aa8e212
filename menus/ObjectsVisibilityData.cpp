/*
 * Turns three visibility flags into stored JSON text and back. Load starts from the fallback and
 * replaces it only with a complete record, so callers get three entries whatever the store holds.
 */
#include "menus/ObjectsVisibilityData.h"

#include <optional>

#include "platform/core/JsonRecord.h"
#include "platform/core/Log.h"
#include "platform/core/StoredSettings.h"

namespace menus {

namespace {
constexpr std::string_view kMember = "visibleStates";
}

ObjectsVisibilityData ObjectsVisibilityData::Load(std::string_view key, bool fallback) {
    ObjectsVisibilityData data;
    data.visibleStates.assign(3, fallback);
    const std::string text = platform::StoredSettings::GetString(key, "");
    if (text.empty()) return data;
    std::optional<std::vector<bool>> states = platform::json::ReadBoolArray(text, kMember);
    if (!states) {
        // A hand-edited or damaged text: the player still gets the game, with every object as by default.
        platform::Log::Warning("ObjectsVisibility: stored text is not a visibility record, using the default: " + text);
        return data;
    }
    // A well-formed array of another length, say two entries, keeps the fallback without a
    // warning.
    if (states->size() == 3) data.visibleStates = *states;
    return data;
}

// Writes under the same member name that Load reads.
std::string ObjectsVisibilityData::ToJson() const { return platform::json::WriteBoolArray(kMember, visibleStates); }

}  // namespace menus
