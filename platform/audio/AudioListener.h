#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// The ears of the scene, put on the active camera. With several, the one
// enabled last hears.
class AudioListener : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
