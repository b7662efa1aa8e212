#pragma once

namespace menus {

// A whole-number setting of the settings store, stored under its own key. A stored value outside
// [min, max], or one stored as another kind, reads as the default with one warning a run.
class IntSetting {
public:
    const char* key;
    int defaultValue;
    int min;
    int max;

    int Read() const;
    bool ReadOn() const { return Read() == 1; }
    // Writes and saves; the value is clamped into the range first.
    void Write(int value) const;
    bool Stored() const;
};

}  // namespace menus
