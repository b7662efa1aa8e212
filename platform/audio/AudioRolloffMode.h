#pragma once

namespace platform {

// How a 3D source fades between its minimum and maximum distance.
enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance, held from maxDistance on
    Linear,       // straight down to silence at maxDistance
};

}  // namespace platform
