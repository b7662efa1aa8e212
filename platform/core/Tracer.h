#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

class Scene;

// Writes one JSON line every `interval` seconds of game time: the time and,
// for each traced object, its tag, world position, yaw, active flag and the
// fields its behaviours expose, by behaviour class.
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

private:
    std::FILE* out_;
    double interval_;
    double next_ = 0;
    std::vector<std::string> names_;
};

}  // namespace platform
