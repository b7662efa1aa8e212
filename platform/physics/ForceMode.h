#pragma once

namespace platform {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,           // mass x distance / time^2, spread over the next physics step
    Acceleration,    // distance / time^2, mass ignored
    Impulse,         // mass x distance / time, at once
    VelocityChange,  // distance / time, at once, mass ignored
};

}  // namespace platform
