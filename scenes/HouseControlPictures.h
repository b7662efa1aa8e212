#pragma once

#include "platform/render/TextureId.h"

namespace scenes {

// The crouch button's two pictures and the joystick's rings, painted once per run.
class HouseControlPictures {
public:
    static platform::TextureId Stand();
    static platform::TextureId Crouch();
    static platform::TextureId Ring();
};

}  // namespace scenes
