#include "platform/audio/internal/Spatial.h"

#include <algorithm>

#include "platform/core/Mathf.h"

namespace platform::Spatial {

float Rolloff(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
    minDistance = std::max(minDistance, 1e-4f);
    if (distance <= minDistance) return 1;
    if (mode == AudioRolloffMode::Linear) {
        if (maxDistance <= minDistance) return 0;
        return Mathf::Clamp01((maxDistance - distance) / (maxDistance - minDistance));
    }
    // Logarithmic stops falling at maxDistance, so far sounds stay faintly audible.
    return minDistance / std::min(distance, std::max(maxDistance, minDistance));
}

StereoGain Gains(float volume, float spatialBlend, AudioRolloffMode mode, float minDistance,
                 float maxDistance, Vector3 sourcePosition, Vector3 listenerPosition,
                 Vector3 listenerRight) {
    float blend = Mathf::Clamp01(spatialBlend);
    Vector3 toSource = sourcePosition - listenerPosition;
    float distance = toSource.magnitude();
    float attenuation = Rolloff(mode, minDistance, maxDistance, distance);
    float pan = distance > 1e-4f ? Vector3::Dot(toSource / distance, listenerRight.normalized()) : 0;
    pan *= blend;
    float gain = volume * ((1 - blend) + blend * attenuation);
    // Balance panning: the near ear keeps full level, the far one drops, so a
    // centred sound is as loud as a 2D one.
    return {gain * std::min(1.0f, 1 - pan), gain * std::min(1.0f, 1 + pan)};
}

float DopplerFactor(float dopplerLevel, Vector3 sourcePosition, Vector3 sourceVelocity,
                    Vector3 listenerPosition, Vector3 listenerVelocity) {
    constexpr float kSpeedOfSound = 343;
    if (dopplerLevel <= 0) return 1;
    Vector3 axis = (sourcePosition - listenerPosition).normalized();
    if (axis.sqrMagnitude() == 0) return 1;
    // Positive speeds move away from each other along the axis.
    float listenerAway = -Vector3::Dot(listenerVelocity, axis) * dopplerLevel;
    float sourceAway = Vector3::Dot(sourceVelocity, axis) * dopplerLevel;
    listenerAway = Mathf::Clamp(listenerAway, -kSpeedOfSound * 0.5f, kSpeedOfSound * 0.5f);
    sourceAway = Mathf::Clamp(sourceAway, -kSpeedOfSound * 0.5f, kSpeedOfSound * 0.5f);
    return Mathf::Clamp((kSpeedOfSound - listenerAway) / (kSpeedOfSound + sourceAway), 0.5f, 2.0f);
}

}  // namespace platform::Spatial
