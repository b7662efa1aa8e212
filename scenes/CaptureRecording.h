#pragma once

#include <string>
#include <vector>

#include "hunter/AIState.h"
#include "hunter/CaptureClue.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace scenes {

// The last seconds of the house, sampled at a fixed rate into storage sized once: the player, Crone and her
// state, the doors and the loose props, and the noises raised. Writing a sample never allocates.
class CaptureRecording {
public:
    struct Pose {
        platform::Vector3 position;
        platform::Quaternion rotation;
    };
    struct Sample {
        float time = 0;
        Pose player, crone;
        hunter::AIState state = hunter::AIState::Patrolling;
    };
    struct Noise {
        float time = 0;
        hunter::CaptureClue::Noise kind = hunter::CaptureClue::Noise::None;
        platform::Vector3 position;
    };

    // Room for `samples` samples of `doors` doors and `props` props, and for the last `noises` noises.
    void Reserve(int samples, int doors, int props, int noises);

    // Adds a sample; the oldest goes once the storage is full. `doors` and `props` hold the counts reserved.
    void Add(float time, const Pose& player, const Pose& crone, hunter::AIState state, const Pose* doors,
             const Pose* props);
    // Lets the samples taken before `time` go.
    void DropBefore(float time);
    void AddNoise(float time, hunter::CaptureClue::Noise kind, platform::Vector3 position);

    int sampleCount() const { return count_; }
    int doorCount() const { return doors_; }
    int propCount() const { return props_; }
    // Oldest first.
    const Sample& sample(int i) const { return samples_[Slot(i)]; }
    const Pose& door(int i, int door) const { return doorPoses_[Slot(i) * doors_ + door]; }
    const Pose& prop(int i, int prop) const { return propPoses_[Slot(i) * props_ + prop]; }
    int noiseCount() const { return noiseCount_; }
    const Noise& noise(int i) const;
    float startTime() const { return count_ ? sample(0).time : 0; }
    float endTime() const { return count_ ? sample(count_ - 1).time : 0; }

    // The last sample at or before `time` (the first when `time` is earlier than all); the poses between two
    // samples are blended by `Blend`.
    int IndexAt(float time) const;
    static Pose Blend(const Pose& a, const Pose& b, float t);
    // The moment Crone first saw the player within the recording, or below zero when she did not.
    float FirstSightTime() const;

    void Clear();

private:
    int Slot(int i) const { return (head_ + i) % capacity_; }
    std::vector<Sample> samples_;
    std::vector<Pose> doorPoses_, propPoses_;
    std::vector<Noise> noises_;
    int capacity_ = 0, head_ = 0, count_ = 0, doors_ = 0, props_ = 0;
    int noiseHead_ = 0, noiseCount_ = 0;
};

}  // namespace scenes
