#include "platform/render/internal/GyroSensor.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

GyroSensor::Orientation ScreenOrientation() {
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_PORTRAIT: return GyroSensor::Orientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return GyroSensor::Orientation::PortraitFlipped;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return GyroSensor::Orientation::LandscapeFlipped;
        // The house is played across the screen: a screen that cannot tell is taken as held that way.
        default: return GyroSensor::Orientation::Landscape;
    }
}

}  // namespace

GyroSensor::GyroSensor() {
    if (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        Log::Info(std::string("no sensor support: ") + SDL_GetError());
        return;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_GYRO) continue;
        sensor_ = SDL_SensorOpen(i);
        if (!sensor_) continue;
        sensorId_ = SDL_SensorGetInstanceID(sensor_);
        Log::Info(std::string("gyroscope: ") + (SDL_SensorGetName(sensor_) ? SDL_SensorGetName(sensor_) : "unnamed"));
        return;
    }
}

GyroSensor::~GyroSensor() {
    if (sensor_) SDL_SensorClose(sensor_);
}

void GyroSensor::OnEvent(const SDL_Event& event, Input& input) {
    if (event.type != SDL_SENSORUPDATE || !sensor_ || event.sensor.which != sensorId_) return;
    const float* d = event.sensor.data;
    input.SetGyroRate(ToScreen({d[0], d[1], d[2]}, ScreenOrientation()));
}

Vector2 GyroSensor::ToScreen(Vector3 w, Orientation orientation) {
    // Turning right is turning clockwise about the screen's up axis; tilting up, about its right axis.
    Vector2 turn;
    switch (orientation) {
        case Orientation::Portrait: turn = {-w.y, w.x}; break;
        case Orientation::PortraitFlipped: turn = {w.y, -w.x}; break;
        case Orientation::Landscape: turn = {-w.x, -w.y}; break;  // the device's right side is the screen's top
        case Orientation::LandscapeFlipped: turn = {w.x, w.y}; break;
    }
    return turn * kDegreesPerRadian;
}

}  // namespace platform
