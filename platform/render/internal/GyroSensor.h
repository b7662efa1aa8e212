#pragma once

#include "platform/core/Vector3.h"

union SDL_Event;
struct _SDL_Sensor;

namespace platform {

class Input;

// The device's gyroscope through SDL's sensor API, turned into the screen's frame for Input::gyroRate.
class GyroSensor {
public:
    // How the screen is turned from the device's natural (portrait) position.
    enum class Orientation { Portrait, PortraitFlipped, Landscape, LandscapeFlipped };

    GyroSensor();
    ~GyroSensor();
    GyroSensor(const GyroSensor&) = delete;
    GyroSensor& operator=(const GyroSensor&) = delete;

    // Feeds a reading of the opened gyroscope into the input; other events are left alone.
    void OnEvent(const SDL_Event& event, Input& input);

    // `radiansPerSecond` about the device's own axes (x to its right, y to its top, z out of the screen, the
    // right-hand rule) as degrees per second: x turns the view to the right, y tilts it up.
    static Vector2 ToScreen(Vector3 radiansPerSecond, Orientation orientation);

private:
    _SDL_Sensor* sensor_ = nullptr;
    int sensorId_ = -1;
};

}  // namespace platform
