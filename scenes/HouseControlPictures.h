#pragma once

#include "platform/render/TextureId.h"

namespace scenes {

// The crouch and hide buttons' pictures, each framed in the ring the joystick and the other touch buttons
// wear, and the joystick's ring and knob, painted once per run.
class HouseControlPictures {
public:
    static platform::TextureId Stand();
    static platform::TextureId Crouch();
    static platform::TextureId Ring();
    // The joystick's knob: a round disc to sit in the ring.
    static platform::TextureId Knob();
    // The hide button: a figure lying under a bed, and the same figure crawling out.
    static platform::TextureId Hide();
    static platform::TextureId Emerge();
};

}  // namespace scenes
