#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Full-screen effects for cameras that draw on the screen. Intensities run from 0 (off) to 1.
class PostProcessVolume : public Behaviour {
public:
    struct Effect {
        bool active = true;
        float intensity = 0;
    };
    Effect vignette;
    Effect chromaticAberration;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
