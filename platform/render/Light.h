#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace platform {

// Point and spot lights fade to nothing at their range; ambient lights add their colour everywhere.
// A spot light shines along its object's forward axis.
class Light : public Behaviour {
public:
    enum class Type { Point, Spot, Ambient };

    Type type = Type::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  // full cone angle, degrees
    // Point lights: 0 a bare bulb; 1 a shade over it that sends the light down and leaves what is level with
    // it or above it dim.
    float shade = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
