/*
 * Builds a mono sound in a float buffer: layers are summed in by time, the whole is scaled, shaped
 * and faded, and the result leaves as an audio clip. length_ is the intended length in samples and
 * samples_ the data; they differ only for signals made while a thread-local flag asks for lengths
 * alone. Their processing loops run over nothing, yet ToClip still reports the true length.
 */
#include "content/sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {
thread_local bool sizingOnly = false;
}  // namespace

Signal::SizingOnly::SizingOnly() { sizingOnly = true; }
// Clears the flag instead of restoring an earlier value, so guards must not be nested: the end of
// the inner one would end sizing for the outer.
Signal::SizingOnly::~SizingOnly() { sizingOnly = false; }
bool Signal::SizingOnly::active() { return sizingOnly; }

// Sizing only, the samples stay empty: every loop over them is then a loop over nothing.
Signal::Signal(int sampleRate, float seconds)
    : rate_(sampleRate),
      length_(static_cast<std::size_t>(std::max(0.0f, seconds) * sampleRate)),
      samples_(sizingOnly ? 0 : length_, 0.0f) {}

// The time given to render counts from the layer's own start. Without wrap, samples outside the
// buffer are skipped without calling render, so a filter or oscillator inside it does not advance
// over them.
void Signal::Layer(float start, float length, const std::function<float(float)>& render, bool wrap) {
    int first = static_cast<int>(std::lround(start * rate_));
    int count = static_cast<int>(std::lround(length * rate_));
    int n = size();
    // An empty buffer would make the modulo below divide by zero; leaving here also spares the
    // rendering while sizing.
    if (n == 0) return;
    for (int i = 0; i < count; ++i) {
        int at = first + i;
        // The second modulo handles negative positions: with n = 100, -3 stays -3 after the first
        // and becomes 97.
        if (wrap)
            at = ((at % n) + n) % n;
        else if (at < 0 || at >= n)
            continue;
        samples_[static_cast<std::size_t>(at)] += render(static_cast<float>(i) / rate_);
    }
}

void Signal::Add(const Signal& other, float start, float gain) {
    int first = static_cast<int>(std::lround(start * rate_));
    for (int i = 0; i < other.size(); ++i) {
        int at = first + i;
        if (at >= 0 && at < size()) samples_[static_cast<std::size_t>(at)] += other.samples_[static_cast<std::size_t>(i)] * gain;
    }
}

void Signal::Gain(float gain) {
    for (float& s : samples_) s *= gain;
}

void Signal::NormalizePeak(float peak) {
    float high = 0;
    for (float s : samples_) high = std::max(high, std::abs(s));
    if (high > 0) Gain(peak / high);
}

void Signal::Saturate(float drive, float peak) {
    for (float& s : samples_) s = std::tanh(drive * s);
    NormalizePeak(peak);
}

float Signal::LoudestDb(float window) const {
    const int n = std::max(1, std::min(size(), static_cast<int>(window * rate_)));
    double sum = 0, loudest = 0;
    // A running sum of squares: each step adds the newest sample and takes off the one that left
    // the window, so the cost does not grow with n. Windows not yet full are still divided by n,
    // so they read low, not high. The floor of 1e-20 makes silence -200 dB instead of minus
    // infinity.
    for (int i = 0; i < size(); ++i) {
        sum += double(samples_[static_cast<std::size_t>(i)]) * samples_[static_cast<std::size_t>(i)];
        if (i >= n) sum -= double(samples_[static_cast<std::size_t>(i - n)]) * samples_[static_cast<std::size_t>(i - n)];
        loudest = std::max(loudest, sum);
    }
    return 10 * static_cast<float>(std::log10(std::max(loudest / n, 1e-20)));
}

void Signal::LevelLoudest(float dbfs, float window) { Gain(std::pow(10.0f, (dbfs - LoudestDb(window)) / 20)); }

void Signal::FadeEdges(float in, float out) {
    int n = size();
    int fi = std::min(n, static_cast<int>(in * rate_));
    int fo = std::min(n, static_cast<int>(out * rate_));
    // The outermost sample at each end is multiplied by 0. A zero-length fade skips its loop, so
    // nothing is divided by zero.
    for (int i = 0; i < fi; ++i) samples_[static_cast<std::size_t>(i)] *= static_cast<float>(i) / fi;
    for (int i = 0; i < fo; ++i) samples_[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(i) / fo;
}

Signal Signal::Loop(int sampleRate, float period, const std::function<float(float)>& render) {
    Signal loop(sampleRate, period);
    int n = loop.size();
    for (int i = 0; i < n; ++i) render(static_cast<float>(i) / sampleRate);
    for (int i = 0; i < n; ++i) loop.samples_[static_cast<std::size_t>(i)] = render(static_cast<float>(n + i) / sampleRate);
    return loop;
}

// A low-pass FIR (a Blackman-windowed sinc) keeps every other sample: flat to 9 kHz at 44.1 kHz, and 70 dB
// down from the new Nyquist frequency on, so nothing folds back into what is heard.
Signal Signal::AtHalfRate(bool loop) const {
    constexpr int kHalfTaps = 64;
    constexpr double kCutoff = 0.4535 / 2;  // of the input rate: 10 kHz at 44.1 kHz
    static const std::vector<float> taps = [] {
        std::vector<float> h(2 * kHalfTaps + 1);
        double sum = 0;
        for (int k = -kHalfTaps; k <= kHalfTaps; ++k) {
            const double x = 2 * kCutoff * k;
            const double sinc = k == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double w = 2 * std::numbers::pi * (k + kHalfTaps) / (2 * kHalfTaps);
            const double blackman = 0.42 - 0.5 * std::cos(w) + 0.08 * std::cos(2 * w);
            h[static_cast<std::size_t>(k + kHalfTaps)] = static_cast<float>(sinc * blackman);
            sum += sinc * blackman;
        }
        for (float& t : h) t = static_cast<float>(t / sum);
        return h;
    }();
    Signal half(rate_ / 2, 0);
    // Taken from length_, not from the samples, so a signal that is only sized halves its length
    // too.
    half.length_ = length_ / 2;
    half.samples_.resize(samples_.empty() ? 0 : half.length_);
    const long n = static_cast<long>(samples_.size());
    for (std::size_t m = 0; m < half.samples_.size(); ++m) {
        float sum = 0;
        for (int k = -kHalfTaps; k <= kHalfTaps; ++k) {
            // Output sample m is centred on input 2m: m = 10 draws on inputs -44 to 84, the
            // negative ones wrapped or left out.
            long at = 2 * static_cast<long>(m) + k;
            if (loop) at = ((at % n) + n) % n;
            else if (at < 0 || at >= n) continue;
            sum += taps[static_cast<std::size_t>(k + kHalfTaps)] * samples_[static_cast<std::size_t>(at)];
        }
        half.samples_[m] = sum;
    }
    return half;
}

platform::AudioClip Signal::ToClip(std::string name) const {
    if (sizingOnly)
        return platform::AudioClip(std::move(name), rate_, static_cast<int>(length_),
                                   [n = length_] { return std::make_shared<const platform::AudioClip::Pcm>(n); });
    return platform::AudioClip(std::move(name), rate_, samples_);
}

}  // namespace content
