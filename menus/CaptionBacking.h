#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace menus {

// A dark box behind a caption line, as wide as what it says and shown only while it says something, so the
// words read over a lit lamp as well as over the dark. Sits on the box's own object, drawn before the line.
class CaptionBacking : public platform::Behaviour {
public:
    platform::Text* line = nullptr;
    platform::Image* box = nullptr;
    float padding = 14;  // canvas units round the words

protected:
    void LateUpdate() override;
};

}  // namespace menus
