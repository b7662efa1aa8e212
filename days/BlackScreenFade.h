#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Image;
}

namespace days {

// Opens a scene from black: the black image fades to transparent and stays shown, fully clear.
class BlackScreenFade : public platform::Behaviour {
public:
    platform::Image* blackScreenImage = nullptr;
    float fadeDuration = 0.3f;

protected:
    void Start() override;

private:
    platform::Routine FadeOut();
};

}  // namespace days
