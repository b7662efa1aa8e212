#pragma once

#include <mutex>
#include <vector>

#include "platform/audio/internal/MixVoice.h"

namespace platform {

// Sums the playing voices into interleaved stereo float frames. The game
// thread hands over a new voice list with Submit; the audio thread swaps it
// in under the lock and mixes with the lock released, keeping each voice's
// read position on its own side.
class Mixer {
public:
    explicit Mixer(int outputRate) : outputRate_(outputRate) {}

    int outputRate() const { return outputRate_; }
    // Game thread.
    void Submit(std::vector<MixVoice> voices) { Exchange(voices); }
    // Hands `voices` over and leaves it empty with the storage of an earlier list, so that a game thread
    // handing over a list every frame allocates nothing once the lists have grown.
    void Exchange(std::vector<MixVoice>& voices);
    // Audio thread: writes every one of the 2 × frames floats.
    void Mix(float* out, int frames);
    // Voices the audio thread currently plays.
    std::size_t voiceCount() const { return voices_.size(); }

    // Whether a clip at `clipRate` is read through a cubic through four samples rather than a line between two.
    // A clip kept at a low rate is stretched so far on this device that a line would dull its top and leave
    // a mirror image of it above; the clips at the rate the game is made at keep the line.
    bool ReadsCubic(int clipRate) const { return 4 * clipRate < 3 * outputRate_; }

    // Brings a sum of voices into (-1, 1): unchanged below the knee, then
    // bent smoothly so an overload flattens instead of wrapping.
    static float SoftClip(float x);

private:
    struct Playing {
        MixVoice voice;
        double cursor = 0;
        bool ended = false;
    };
    void TakeSubmitted();

    int outputRate_;
    std::mutex mutex_;
    std::vector<MixVoice> submitted_;
    bool hasSubmitted_ = false;
    std::vector<MixVoice> taken_;     // audio thread only: the list last swapped in
    std::vector<Playing> voices_;     // audio thread only
    std::vector<Playing> previous_;   // scratch for the merge
    std::vector<float> accumulator_;
};

}  // namespace platform
