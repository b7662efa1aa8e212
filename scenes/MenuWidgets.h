#pragma once

#include <string>

#include "menus/Words.h"
#include "platform/core/Vector3.h"

namespace platform {
class Button;
class Dropdown;
class GameObject;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace platform

namespace scenes {

// The widgets of the main menu and the settings panel, one look for both: dark panels, pale text, a gold
// mark for what the keyboard or gamepad has chosen. Sizes and positions are canvas units. Every text is
// given in both languages and shows in the chosen one.
class MenuWidgets {
public:
    // A screen canvas at 1280 x 720 reference size.
    static platform::GameObject& Canvas(const std::string& name, int sortOrder);
    // An empty object over the whole of its parent, to show and hide widgets together.
    static platform::GameObject& Group(platform::GameObject& parent, const std::string& name);
    // A dark box anchored at `anchor`.
    static platform::GameObject& Panel(platform::GameObject& parent, const std::string& name, platform::Vector2 anchor,
                                       platform::Vector2 size, platform::Vector2 position = {});
    static platform::Text& Label(platform::GameObject& parent, const std::string& name, const menus::Words& text,
                                 int fontSize, platform::Vector2 anchor, platform::Vector2 size,
                                 platform::Vector2 position = {});
    // Rows stacked from the top of a panel: row i's centre lies `top + i * kRowHeight` below the panel's top.
    static constexpr float kRowHeight = 54;
    static platform::Vector2 Row(int index, float top = 40) { return {0, -(top + index * kRowHeight)}; }

    static platform::Button& Button(platform::GameObject& panel, const std::string& name, const menus::Words& text,
                                    platform::Vector2 position, float width = 320);
    // A caption on the left, the check box on the right.
    static platform::Toggle& Toggle(platform::GameObject& panel, const std::string& name, const menus::Words& text,
                                    platform::Vector2 position);
    static platform::Dropdown& Dropdown(platform::GameObject& panel, const std::string& name, const menus::Words& text,
                                        platform::Vector2 position);
    static platform::InputField& InputField(platform::GameObject& panel, const std::string& name,
                                            const menus::Words& text, const menus::Words& placeholder,
                                            platform::Vector2 position);
    // A caption, the bar and, at its right, the text that shows the value.
    static platform::Slider& Slider(platform::GameObject& panel, const std::string& name, const menus::Words& text,
                                    platform::Vector2 position, platform::Text** valueText);
    // A page's tab of the settings panel; `mark` is the bar under it that shows its page is on screen.
    static platform::Button& Tab(platform::GameObject& panel, const std::string& name, const menus::Words& text,
                                 platform::Vector2 position, float width, platform::GameObject** mark);
    // The keyboard and gamepad mark; MenuNavigation moves it onto the chosen widget.
    static platform::GameObject& FocusMark(platform::GameObject& panel);
};

}  // namespace scenes
