/*
 * Two ring buffers, one for samples and one for noises, each with a head at the oldest entry and a
 * count. Door and prop poses live in flat arrays that share the sample's slot. Reserve must come
 * before any writing, and samples must be added in time order, because the lookup by time is a
 * binary search.
 */
#include "scenes/CaptureRecording.h"

#include <algorithm>

namespace scenes {

void CaptureRecording::Reserve(int samples, int doors, int props, int noises) {
    // At least one slot, here and for the noises, so the modulo by the size never divides by zero.
    capacity_ = std::max(samples, 1);
    doors_ = doors;
    props_ = props;
    samples_.assign(capacity_, {});
    doorPoses_.assign(static_cast<std::size_t>(capacity_) * doors_, {});
    propPoses_.assign(static_cast<std::size_t>(capacity_) * props_, {});
    noises_.assign(std::max(noises, 1), {});
    Clear();
}

// Resets only the positions and counts; old entries stay in memory but lie outside the counted
// range.
void CaptureRecording::Clear() {
    head_ = count_ = noiseHead_ = noiseCount_ = 0;
}

void CaptureRecording::Add(float time, const Pose& player, const Pose& crone, hunter::AIState state,
                           const Pose* doors, const Pose* props) {
    int slot;
    if (count_ < capacity_) {
        slot = Slot(count_++);
    } else {
        // When full, the oldest slot is overwritten and the head moves on to the next oldest.
        slot = head_;
        head_ = (head_ + 1) % capacity_;
    }
    samples_[slot] = {time, player, crone, state};
    // Each slot owns a run of doors_ entries: with 4 doors, slot 2 fills entries 8 to 11.
    std::copy(doors, doors + doors_, doorPoses_.begin() + slot * doors_);
    std::copy(props, props + props_, propPoses_.begin() + slot * props_);
}

void CaptureRecording::DropBefore(float time) {
    // The newest sample stays whatever its age, so trimming never empties a recording.
    while (count_ > 1 && sample(0).time < time) {
        head_ = (head_ + 1) % capacity_;
        --count_;
    }
}

void CaptureRecording::AddNoise(float time, hunter::CaptureClue::Noise kind, platform::Vector3 position) {
    const int size = static_cast<int>(noises_.size());
    int slot;
    if (noiseCount_ < size) {
        slot = (noiseHead_ + noiseCount_++) % size;
    } else {
        slot = noiseHead_;
        noiseHead_ = (noiseHead_ + 1) % size;
    }
    noises_[slot] = {time, kind, position};
}

const CaptureRecording::Noise& CaptureRecording::noise(int i) const {
    return noises_[(noiseHead_ + i) % noises_.size()];
}

int CaptureRecording::IndexAt(float time) const {
    int lo = 0, hi = count_ - 1;
    while (lo < hi) {
        // Rounds up so the range always shrinks: with lo 3 and hi 4, rounding down would pick 3
        // again and loop forever. An empty recording returns 0, which is no valid sample.
        const int mid = (lo + hi + 1) / 2;
        if (sample(mid).time <= time) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

CaptureRecording::Pose CaptureRecording::Blend(const Pose& a, const Pose& b, float t) {
    return {platform::Vector3::Lerp(a.position, b.position, t), platform::Quaternion::Slerp(a.rotation, b.rotation, t)};
}

float CaptureRecording::FirstSightTime() const {
    // Sight is read from the state: the oldest sample in which she chases the player counts.
    for (int i = 0; i < count_; ++i)
        if (sample(i).state == hunter::AIState::ChasingPlayer) return sample(i).time;
    return -1;
}

}  // namespace scenes
