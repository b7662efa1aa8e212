#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Image;
}

namespace days {

// A timed return to the main menu once the object is shown: the scene stays as it is for a while, fades to
// black, and the menu loads a second later.
class SceneFadeInAndSwitch : public platform::Behaviour {
public:
    platform::Image* blackScreen = nullptr;
    float waitBeforeFade = 13;
    float fadeDuration = 2;

    static constexpr int MAIN_MENU_SCENE = 0;

protected:
    void Start() override;

private:
    platform::Routine SequenceController();
};

}  // namespace days
