/*
 * Reads and writes one whole number in the settings store. Read checks the range because the store
 * may hold a value that Write never put there. Write clamps first and saves at once.
 */
#include "menus/IntSetting.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/StoredSettings.h"

namespace menus {

int IntSetting::Read() const {
    using platform::StoredSettings;
    if (!StoredSettings::HasKey(key)) return defaultValue;
    // No stored whole number is INT_MIN-and-wanted: every range starts well above it.
    const int value = StoredSettings::GetInt(key, INT_MIN);
    // INT_MIN, the fallback for a value of another kind, fails this test too.
    if (value >= min && value <= max) return value;
    const std::string shown = value == INT_MIN ? "a value of another kind" : std::to_string(value);
    platform::Log::WarningOnce("Settings: \"" + std::string(key) + "\" holds " + shown + ", outside " +
                               std::to_string(min) + " to " + std::to_string(max) + "; using " +
                               std::to_string(defaultValue));
    return defaultValue;
}

void IntSetting::Write(int value) const {
    // With a range of 50 to 100, 120 is stored as 100.
    platform::StoredSettings::SetInt(key, std::clamp(value, min, max));
    platform::StoredSettings::Save();
}

bool IntSetting::Stored() const { return platform::StoredSettings::HasKey(key); }

}  // namespace menus
