#pragma once

#include <string>

#include "platform/core/Vector3.h"

namespace autoplay {

class Driver;
class Senses;

// Opens the shut doors a walk runs into, as a person does: stop, aim at the
// leaf, press the use key once the screen offers it, wait for it to swing.
class DoorOpener {
public:
    // While walking towards `heading`: true while a door in the way is being
    // dealt with (the driver then has its orders for the frame).
    bool Handle(const Senses& senses, Driver& driver, platform::Vector3 heading, float now);
    // A door that stayed shut after every try: it is locked.
    bool blocked() const { return tries_ >= kMostTries; }
    void Reset();

private:
    static constexpr int kMostTries = 3;
    std::string door_;
    platform::Vector3 aim_;
    float pressedAt_ = -1;
    float startedAt_ = 0;
    int tries_ = 0;
};

}  // namespace autoplay
