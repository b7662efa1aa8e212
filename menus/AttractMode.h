#pragma once

#include "platform/core/Behaviour.h"

namespace menus {

// On the main menu: left alone for `idleSeconds`, the menu starts the house
// with the game playing itself; any key, click or touch there brings the
// menu back. Whether the house is playing itself is process-wide, as the
// scene that shows it replaces the menu.
class AttractMode : public platform::Behaviour {
public:
    float idleSeconds = 60;
    float idleTime = 0;

    static bool Playing() { return playing_; }
    // A person took over: back to the menu.
    static void End();
    // A key, a click or a touch began this frame.
    static bool PersonActed();

protected:
    void OnEnable() override;
    void Update() override;

private:
    static inline bool playing_ = false;
};

}  // namespace menus
