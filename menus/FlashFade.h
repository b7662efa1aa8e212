#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Graphic;
}

namespace menus {

// With "reduce flashing" chosen, a full-screen image that would flash on (the attack's red, the blood) fades
// in over `fadeSeconds` instead, once each time it is shown. Sits on the image's object.
class FlashFade : public platform::Behaviour {
public:
    platform::Graphic* image = nullptr;  // the object's own when unset
    float fadeSeconds = 0.6f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float fullAlpha_ = 1;
    float elapsed_ = 0;
    bool fading_ = false;
};

}  // namespace menus
