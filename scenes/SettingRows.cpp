/*
 * Each method makes a widget on the page, registers it through Visit and adds a component to the
 * page's root that binds it to its setting. The caller picks the row number, while the order of
 * the calls sets the order of keyboard and gamepad visits.
 */
#include "scenes/SettingRows.h"

#include <utility>

#include "menus/SettingChoice.h"
#include "menus/SettingSlider.h"
#include "menus/SettingToggle.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

using W = MenuWidgets;

// The bindings sit on the page, which is shown and hidden with its tab: showing it shows the stored values.
platform::Toggle& SettingRows::Toggle(SettingsPage& page, int row, const std::string& name, const menus::Words& text,
                                      const menus::IntSetting& setting) {
    auto& toggle = page.Visit(W::Toggle(*page.root, name, text, SettingsPage::Row(row)));
    // Added once per row, so a root can carry several bindings of one type; a lookup by type would
    // not tell the rows apart.
    auto& binding = page.root->AddComponent<menus::SettingToggle>();
    binding.toggle = &toggle;
    binding.setting = setting;
    return toggle;
}

// Any conversion between stored and shown values belongs in `read` and `write`. The binding keeps
// both after this call, so whatever they capture by reference must outlive the page.
platform::Slider& SettingRows::Slider(SettingsPage& page, int row, const std::string& name, const menus::Words& text,
                                      float min, float max, const std::string& unit, std::function<float()> read,
                                      std::function<void(float)> write) {
    platform::Text* valueText = nullptr;
    auto& slider = page.Visit(W::Slider(*page.root, name, text, SettingsPage::Row(row), &valueText));
    auto& binding = page.root->AddComponent<menus::SettingSlider>();
    binding.slider = &slider;
    binding.valueText = valueText;
    binding.min = min;
    binding.max = max;
    binding.unit = unit;
    binding.read = std::move(read);
    binding.write = std::move(write);
    return slider;
}

// With a setting.min of 1, the third label stores 3. Add new labels at the end, as one inserted
// earlier shifts the stored number of each label after it.
platform::Dropdown& SettingRows::Choice(SettingsPage& page, int row, const std::string& name, const menus::Words& text,
                                        const menus::IntSetting& setting, std::vector<menus::Words> options) {
    auto& dropdown = page.Visit(W::Dropdown(*page.root, name, text, SettingsPage::Row(row)));
    auto& binding = page.root->AddComponent<menus::SettingChoice>();
    binding.dropdown = &dropdown;
    binding.setting = setting;
    binding.options = std::move(options);
    return dropdown;
}

}  // namespace scenes
