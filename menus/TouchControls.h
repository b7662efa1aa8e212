#pragma once

#include <vector>

#include "menus/TouchLayout.h"
#include "platform/core/Behaviour.h"

namespace platform {
class RectTransform;
}
namespace player {
class PlayerMovement;
}

namespace menus {

class TouchControl;
class TouchLayoutEditor;

// Lays out the scene's on-screen controls by the stored layout, again whenever the screen changes shape (a
// turned phone), and hands the gyroscope choices to the player. The look field takes the half of the screen
// that the joystick is not on.
class TouchControls : public platform::Behaviour {
public:
    std::vector<TouchControl*> controls;
    platform::RectTransform* lookField = nullptr;
    player::PlayerMovement* playerMovement = nullptr;
    TouchLayoutEditor* editor = nullptr;  // what it sets shows as it closes

    void Apply(const TouchLayout& layout);
    const TouchLayout& layout() const { return layout_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Place();
    TouchLayout layout_;
    int placedWidth_ = 0, placedHeight_ = 0;
};

}  // namespace menus
