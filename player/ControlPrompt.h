#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "player/Controls.h"

namespace platform {
class Text;
}

namespace player {

// A prompt that names the control for its action: the bound key as the layout prints it, or the pad's button
// while the pad is in use. `format` holds "{key}" where the name goes ("[{key}] 拾取"); a text with "{key}"
// that something else writes into the widget (the other language's words) becomes the format from then on.
// The name goes in after the frame's updates, so no frame shows the bare format.
class ControlPrompt : public platform::Behaviour {
public:
    platform::Text* text = nullptr;
    Action action = Action::Use;
    std::string format = "[{key}]";

    std::string Shown() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    std::string shown_;
};

}  // namespace player
