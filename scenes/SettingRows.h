#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/IntSetting.h"
#include "menus/Words.h"

namespace platform {
class Dropdown;
class Slider;
class Toggle;
}  // namespace platform

namespace scenes {

struct SettingsPage;

// Rows of a settings page bound to their stored settings: each shows the stored value when the page comes
// up and stores a change at once.
class SettingRows {
public:
    static platform::Toggle& Toggle(SettingsPage& page, int row, const std::string& name, const menus::Words& text,
                                    const menus::IntSetting& setting);
    // Whole numbers from `min` to `max` with their unit; `read` and `write` carry the shown number.
    static platform::Slider& Slider(SettingsPage& page, int row, const std::string& name, const menus::Words& text,
                                    float min, float max, const std::string& unit, std::function<float()> read,
                                    std::function<void(float)> write);
    // Option i stores setting.min + i.
    static platform::Dropdown& Choice(SettingsPage& page, int row, const std::string& name, const menus::Words& text,
                                      const menus::IntSetting& setting, std::vector<menus::Words> options);
};

}  // namespace scenes
