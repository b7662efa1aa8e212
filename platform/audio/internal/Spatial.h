#pragma once

#include "platform/audio/AudioRolloffMode.h"
#include "platform/core/Vector3.h"

namespace platform::Spatial {

struct StereoGain {
    float left = 1;
    float right = 1;
};

// Distance gain in [0, 1]: 1 up to minDistance, then by the roll-off curve.
float Rolloff(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);

// Left/right gains of a source heard by a listener at `listenerPosition`
// whose right-hand axis is `listenerRight`. `spatialBlend` 0 is a plain 2D
// sound at `volume` in both ears; 1 is fully placed and attenuated.
StereoGain Gains(float volume, float spatialBlend, AudioRolloffMode mode, float minDistance,
                 float maxDistance, Vector3 sourcePosition, Vector3 listenerPosition,
                 Vector3 listenerRight);

// Pitch factor of the Doppler shift from the two velocities (units per second).
float DopplerFactor(float dopplerLevel, Vector3 sourcePosition, Vector3 sourceVelocity,
                    Vector3 listenerPosition, Vector3 listenerVelocity);

}  // namespace platform::Spatial
