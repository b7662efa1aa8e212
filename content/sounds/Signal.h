#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// A mono buffer being put together: layers are rendered sample by sample
// and summed in, then the whole is levelled and turned into a clip.
class Signal {
public:
    Signal(int sampleRate, float seconds);

    int rate() const { return rate_; }
    int size() const { return static_cast<int>(samples_.size()); }
    float seconds() const { return static_cast<float>(samples_.size()) / rate_; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `render(t)` for t from `start` seconds on, for `length` seconds.
    // With `wrap`, what runs past the end comes back in at the start, which
    // makes a loop seamless.
    void Layer(float start, float length, const std::function<float(float)>& render, bool wrap = false);
    void Add(const Signal& other, float start, float gain = 1);
    void Gain(float gain);
    // Scales so the highest magnitude is `peak`.
    void NormalizePeak(float peak);
    // Rounds off the peaks with a tanh curve of the given drive, then scales
    // so the highest magnitude is `peak`: louder for the same peak.
    void Saturate(float drive, float peak);
    // Scales so the loudest `window` seconds have an RMS of `dbfs`: how loud
    // a short sound is heard, whatever its peaks.
    void LevelLoudest(float dbfs, float window);
    // RMS in dBFS of the loudest `window` seconds.
    float LoudestDb(float window) const;
    // Short fades at both ends so the clip starts and ends on silence.
    void FadeEdges(float in, float out);

    // A seamless loop of `period` seconds: `render(t)` is called for t over two
    // periods in order and the second is kept, so filter states and the tails
    // of events from the first period flow into its start as they will when
    // it repeats. `render` must itself repeat with the period.
    static Signal Loop(int sampleRate, float period, const std::function<float(float)>& render);

    // The same sound at half the sample rate, for half the memory: only for a
    // clip with nothing to hear above a quarter of this rate (hums, drones,
    // low voices), as what is above is filtered away. A `loop` is filtered
    // round its wrap, so it stays seamless; its length must be even.
    Signal AtHalfRate(bool loop) const;

    platform::AudioClip ToClip(std::string name) const;

    // While one lives on a thread, the signals made there know their length
    // but hold no samples and render nothing, and their clips are silent: how
    // long each clip of a family is, learnt for a fraction of what sounding
    // it costs.
    class SizingOnly {
    public:
        SizingOnly();
        ~SizingOnly();
        SizingOnly(const SizingOnly&) = delete;
        SizingOnly& operator=(const SizingOnly&) = delete;
        static bool active();
    };

private:
    int rate_;
    std::size_t length_;
    std::vector<float> samples_;
};

}  // namespace content
