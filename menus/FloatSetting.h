#pragma once

namespace menus {

// A setting of the settings store held as a float under its own key. A stored value outside [min, max],
// not a number, or stored as another kind, reads as the default with one warning a run.
class FloatSetting {
public:
    const char* key;
    float defaultValue;
    float min;
    float max;

    float Read() const;
    // Writes and saves; the value is clamped into the range first.
    void Write(float value) const;
};

}  // namespace menus
