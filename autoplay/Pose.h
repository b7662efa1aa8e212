#pragma once

#include "platform/core/Vector3.h"

namespace autoplay {

// Where the player is and looks, as the player feels it.
struct Pose {
    bool inBody = false;      // a body to move and eyes to look with this frame
    bool hasEyes = false;     // a view at all (under a bed there is no body to move)
    platform::Vector3 feet;   // the body's position
    platform::Vector3 eye;    // the eyes
    float yaw = 0;            // degrees, 0 along +Z, 90 along +X
    float pitch = 0;          // degrees, positive looks down
    platform::Vector3 forward;  // of the eyes
};

}  // namespace autoplay
