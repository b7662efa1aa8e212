#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/PlayedSound.h"

namespace platform {

class Scene;

// Writes one JSON line every `interval` seconds of game time: the time and,
// for each traced object, its tag, world position, yaw, active flag and, by
// component class, each component's enabled flag and the fields it exposes;
// and every sound played since the line before.
class Tracer {
public:
    // With no names, traces the object tagged "Player" and every object that
    // carries a navigation agent.
    Tracer(std::FILE* out, double interval, std::vector<std::string> objectNames);
    // Called once a frame; writes when the next interval has been reached.
    // False once a write has failed (errno tells why).
    bool Sample(double gameTime, const Scene& scene);
    // One line for the given time, regardless of the interval.
    std::string Line(double gameTime, const Scene& scene) const;
    // A sound played; it goes into the next line written.
    void Heard(const PlayedSound& sound) { sounds_.push_back(sound); }

private:
    std::FILE* out_;
    double interval_;
    double next_ = 0;
    std::vector<std::string> names_;
    std::vector<PlayedSound> sounds_;
};

}  // namespace platform
