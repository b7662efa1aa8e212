#pragma once

#include <vector>

namespace platform {
class Dropdown;
class InputField;
class Toggle;
}  // namespace platform

namespace scenes {

struct SettingsPage;

// The main menu's first settings page: the choices a new game starts from (item layout, seed, music, Crone,
// the three optional objects, outlines, difficulty).
struct MenuChoicesPage {
    platform::Dropdown* presets = nullptr;
    platform::InputField* seed = nullptr;
    platform::Toggle* music = nullptr;
    platform::Toggle* originalMusic = nullptr;
    platform::Toggle* crone = nullptr;
    std::vector<platform::Toggle*> objects;
    platform::Toggle* outlines = nullptr;

    static MenuChoicesPage Build(SettingsPage& page);
};

}  // namespace scenes
