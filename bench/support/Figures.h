#pragma once

// Per-sample timing for the benchmarks that compare our layer with the raw library: each sample is timed on
// its own, so the median, the 99th percentile and the worst are read off the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

struct Figures {
    double median = 0, p99 = 0, worst = 0;  // microseconds
};

template <class F>
Figures TimeEach(int samples, F&& sample) {
    std::vector<double> us;
    us.reserve(samples);
    for (int i = 0; i < samples; ++i) {
        const auto start = std::chrono::steady_clock::now();
        sample(i);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(us.begin(), us.end());
    return {us[samples / 2], us[samples * 99 / 100], us.back()};
}

inline void Print(const char* what, const Figures& f) {
    std::printf("%-44s median %9.2f us, 99th percentile %9.2f us, worst %9.2f us\n", what, f.median, f.p99, f.worst);
}

// Prints both sides and the ratio of their medians under the name the reports look for.
inline void PrintPair(const char* name, const char* oursWhat, const Figures& ours, const char* rawWhat,
                      const Figures& raw) {
    Print(oursWhat, ours);
    Print(rawWhat, raw);
    std::printf("ratio %s: %.2f\n", name, ours.median / raw.median);
}

}  // namespace bench
