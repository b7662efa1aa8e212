#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/WrapMode.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

// Keyframe tracks for the object that plays the clip and its descendants,
// each found by a relative path of names ("" is the object itself,
// "Head/Eyes" a grandchild). Positions, rotations and scales are local and
// interpolate linearly (rotations spherically); the active flag steps.
class AnimationClip {
public:
    template <class T>
    struct Key {
        float time;
        T value;
    };
    struct Track {
        std::string path;
        std::vector<Key<Vector3>> position;
        std::vector<Key<Quaternion>> rotation;
        std::vector<Key<Vector3>> scale;
        std::vector<Key<bool>> active;
    };

    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, WrapMode mode = WrapMode::Once)
        : name(std::move(clipName)), length(clipLength), wrapMode(mode) {}

    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;

    // The track of `path`, added when absent. Keys must be added in time order.
    Track& TrackFor(std::string_view path);
    AnimationClip& Position(std::string_view path, float time, Vector3 value);
    AnimationClip& Rotation(std::string_view path, float time, Quaternion value);
    AnimationClip& EulerRotation(std::string_view path, float time, Vector3 degrees);
    AnimationClip& Scale(std::string_view path, float time, Vector3 value);
    AnimationClip& Active(std::string_view path, float time, bool value);

    const std::vector<Track>& tracks() const { return tracks_; }

    // Track values at `time`, clamped to the first and last keys.
    static Vector3 Sample(const std::vector<Key<Vector3>>& keys, float time);
    static Quaternion Sample(const std::vector<Key<Quaternion>>& keys, float time);
    static bool Sample(const std::vector<Key<bool>>& keys, float time);

private:
    std::vector<Track> tracks_;
};

}  // namespace platform
