/*
 * Reads and writes one float setting within its range. Read checks the range again, so a stored
 * value that did not come through Write cannot reach the caller unchecked.
 */
#include "menus/FloatSetting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/StoredSettings.h"

namespace menus {

float FloatSetting::Read() const {
    using platform::StoredSettings;
    if (!StoredSettings::HasKey(key)) return defaultValue;
    const float value = StoredSettings::GetFloat(key, NAN);
    // NaN fails both comparisons, so the NAN fallback above also ends in the warning and the
    // default.
    if (value >= min && value <= max) return value;
    const std::string shown = std::isnan(value) ? "no number in range" : std::to_string(value);
    platform::Log::WarningOnce("Settings: \"" + std::string(key) + "\" holds " + shown + ", outside " +
                               std::to_string(min) + " to " + std::to_string(max) + "; using " +
                               std::to_string(defaultValue));
    return defaultValue;
}

void FloatSetting::Write(float value) const {
    // Replaced first because std::clamp would let NaN through: its comparisons are all false.
    if (std::isnan(value)) value = defaultValue;
    platform::StoredSettings::SetFloat(key, std::clamp(value, min, max));
    platform::StoredSettings::Save();
}

}  // namespace menus
