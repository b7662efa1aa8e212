#pragma once

#include <string>

#include "platform/core/Vector3.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace scenes {

// Screen widgets of the extra area, each on the UI layer under `parent`.
struct ExtraWidgets {
    static platform::GameObject& Canvas(const std::string& name, int sortOrder);
    static platform::GameObject& Fixed(platform::GameObject& parent, const std::string& name, platform::Vector2 anchor,
                                       platform::Vector2 size, platform::Vector2 position = {});
    // A full-screen picture that lets the pointer through.
    static platform::Image& FullScreen(platform::GameObject& parent, const std::string& name);
    static platform::Text& Caption(platform::GameObject& parent, const std::string& text, int size);
    // A dark plate with a caption, shown on demand.
    static platform::GameObject& Prompt(platform::GameObject& parent, const std::string& name, platform::Vector2 anchor,
                                        platform::Vector2 size, const std::string& text);
};

}  // namespace scenes
