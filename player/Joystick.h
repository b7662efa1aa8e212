#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/ui/IPointerHandler.h"

namespace platform {
class RectTransform;
}

namespace player {

// The on-screen movement stick: the pointer's offset from the base's pivot,
// over the stick radius, kept inside the unit disc.
class Joystick : public platform::Behaviour, public platform::IPointerHandler {
public:
    static constexpr float kRadius = 50;

    platform::RectTransform* background = nullptr;
    platform::RectTransform* handle = nullptr;
    platform::Vector2 inputVector;

    float Horizontal() const { return inputVector.x; }
    float Vertical() const { return inputVector.y; }

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnDrag(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
};

}  // namespace player
