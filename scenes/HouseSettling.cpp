/*
 * Counts game time down to the next settling sound, plays a random one, then draws a new gap.
 */
#include "scenes/HouseSettling.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace scenes {

void HouseSettling::Update() {
    if (!source || sounds.empty()) return;
    if (untilNext_ < 0) untilNext_ = Uniform(shortestGap, longestGap);
    untilNext_ -= platform::Time::deltaTime();
    if (untilNext_ > 0) return;
    const auto pick = static_cast<std::size_t>(Uniform(0, static_cast<float>(sounds.size())));
    // A float draw can round up to the size itself: 3 of 3 becomes 2.
    source->PlayOneShot(sounds[std::min(pick, sounds.size() - 1)], Uniform(softest, loudest));
    untilNext_ = Uniform(shortestGap, longestGap);
}

}  // namespace scenes
