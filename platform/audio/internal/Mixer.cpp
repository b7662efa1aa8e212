#include "platform/audio/internal/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Mixer::Exchange(std::vector<MixVoice>& voices) {
    {
        std::lock_guard lock(mutex_);
        submitted_.swap(voices);
        hasSubmitted_ = true;
    }
    // A list the audio thread never took is dropped here, outside the lock.
    voices.clear();
}

// Takes the newest voice list and carries each known voice's read position
// over. Both lists are in id order (the game hands voices over in the order
// they started), so one merge pass pairs them.
void Mixer::TakeSubmitted() {
    // The emptied list taken last time goes back for the game thread's next hand-over.
    std::vector<MixVoice>& incoming = taken_;
    {
        std::lock_guard lock(mutex_);
        if (!hasSubmitted_) return;
        incoming.swap(submitted_);
        hasSubmitted_ = false;
    }
    previous_.swap(voices_);
    voices_.clear();
    std::size_t p = 0;
    for (MixVoice& v : incoming) {
        while (p < previous_.size() && previous_[p].voice.id < v.id) ++p;
        Playing playing;
        // A voice whose samples were not made yet starts from where the game has it once they are.
        if (p < previous_.size() && previous_[p].voice.id == v.id && previous_[p].voice.seek == v.seek &&
            previous_[p].voice.samples) {
            playing.cursor = previous_[p].cursor;
            playing.ended = previous_[p].ended;
        } else {
            playing.cursor = v.startSample;
        }
        playing.voice = std::move(v);
        voices_.push_back(std::move(playing));
    }
    previous_.clear();
    // The old list's shared samples are released here, never under the lock.
    incoming.clear();
}

namespace {

// Catmull-Rom through the samples either side of `i` and `i + 1`; a loop's neighbours wrap round, a once
// clip's stop at its ends.
float Cubic(const std::int16_t* s, std::size_t count, std::size_t i, float t, bool loop) {
    float p0, p2, p3;
    if (i > 0 && i + 2 < count) {
        p0 = s[i - 1];
        p2 = s[i + 1];
        p3 = s[i + 2];
    } else {
        const auto after = [&](std::size_t k) { return k < count ? s[k] : (loop ? s[k % count] : s[count - 1]); };
        p0 = i > 0 ? s[i - 1] : (loop ? s[count - 1] : s[0]);
        p2 = after(i + 1);
        p3 = after(i + 2);
    }
    const float p1 = s[i];
    return p1 + 0.5f * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
}

}  // namespace

float Mixer::SoftClip(float x) {
    constexpr float kKnee = 0.8f;
    float a = std::abs(x);
    if (a <= kKnee) return x;
    float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
    return std::copysign(bent, x);
}

void Mixer::Mix(float* out, int frames) {
    TakeSubmitted();
    accumulator_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    float* acc = accumulator_.data();
    for (Playing& p : voices_) {
        const MixVoice& v = p.voice;
        if (p.ended || v.paused || !v.samples || v.samples->empty()) continue;
        const std::int16_t* s = v.samples->data();
        const double count = static_cast<double>(v.samples->size());
        double cursor = p.cursor;
        for (int f = 0; f < frames; ++f) {
            if (cursor >= count) {
                if (!v.loop) {
                    p.ended = true;
                    break;
                }
                cursor = std::fmod(cursor, count);
            }
            auto i = static_cast<std::size_t>(cursor);
            float frac = static_cast<float>(cursor - static_cast<double>(i));
            float sample;
            if (v.cubic) {
                sample = Cubic(s, v.samples->size(), i, frac, v.loop) * AudioClip::kScale;
            } else {
                std::size_t next = i + 1 < v.samples->size() ? i + 1 : (v.loop ? 0 : i);
                sample = (s[i] + (s[next] - s[i]) * frac) * AudioClip::kScale;
            }
            acc[2 * f] += sample * v.gainLeft;
            acc[2 * f + 1] += sample * v.gainRight;
            cursor += v.step;
        }
        p.cursor = cursor;
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = SoftClip(acc[i]);
}

}  // namespace platform
