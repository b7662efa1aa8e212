/*
 * Builds keyframe tracks and reads values back from them at a given time. The builder methods
 * append a key to the track of a path and return the clip, so calls can be chained. The Sample
 * overloads share Locate, whose binary search relies on keys having been appended in time order.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace platform {

// The returned reference points into tracks_, so adding another path can invalidate it.
AnimationClip::Track& AnimationClip::TrackFor(std::string_view path) {
    for (Track& t : tracks_)
        if (t.path == path) return t;
    tracks_.push_back(Track{std::string(path), {}, {}, {}, {}});
    return tracks_.back();
}

AnimationClip& AnimationClip::Position(std::string_view path, float time, Vector3 value) {
    TrackFor(path).position.push_back({time, value});
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string_view path, float time, Quaternion value) {
    TrackFor(path).rotation.push_back({time, value});
    return *this;
}

AnimationClip& AnimationClip::EulerRotation(std::string_view path, float time, Vector3 degrees) {
    return Rotation(path, time, Quaternion::Euler(degrees));
}

AnimationClip& AnimationClip::Scale(std::string_view path, float time, Vector3 value) {
    TrackFor(path).scale.push_back({time, value});
    return *this;
}

AnimationClip& AnimationClip::Active(std::string_view path, float time, bool value) {
    TrackFor(path).active.push_back({time, value});
    return *this;
}

namespace {

// Index of the last key at or before `time` and the fraction towards the next.
template <class T>
std::pair<std::size_t, float> Locate(const std::vector<AnimationClip::Key<T>>& keys, float time) {
    // Finds the first key later than time. With keys at 0, 1 and 3 and time 2, that is the key at
    // 3, so i is 1, span is 2 and the fraction is 0.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationClip::Key<T>& k) { return t < k.time; });
    if (next == keys.begin()) return {0, 0.0f};
    if (next == keys.end()) return {keys.size() - 1, 0.0f};
    std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (time - keys[i].time) / span : 0.0f};
}

}  // namespace

// keys must not be empty, since Locate answers index 0 even then; ClipPlayer checks this before
// sampling.
Vector3 AnimationClip::Sample(const std::vector<Key<Vector3>>& keys, float time) {
    auto [i, f] = Locate(keys, time);
    // A zero fraction also covers the last key, where keys[i + 1] would be out of range.
    if (f <= 0) return keys[i].value;
    return Vector3::Lerp(keys[i].value, keys[i + 1].value, f);
}

Quaternion AnimationClip::Sample(const std::vector<Key<Quaternion>>& keys, float time) {
    auto [i, f] = Locate(keys, time);
    if (f <= 0) return keys[i].value;
    return Quaternion::Slerp(keys[i].value, keys[i + 1].value, f);
}

bool AnimationClip::Sample(const std::vector<Key<bool>>& keys, float time) {
    return keys[Locate(keys, time).first].value;
}

}  // namespace platform
