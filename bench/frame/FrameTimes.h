#pragma once
// The time of every measured frame, for the figures a player feels beside the mean: the 99th
// percentile and the slowest frame. Room for the frames is made before measuring, so keeping
// a time allocates nothing inside the measured frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace frame_bench {

class FrameTimes {
public:
    explicit FrameTimes(std::size_t frames) { _seconds.reserve(frames); }

    void Add(double seconds) { _seconds.push_back(seconds); }

    // "mean_us", "p99_us" and "slowest_us" (microseconds), plus "frames".
    void Report(benchmark::State& state) {
        if (_seconds.empty()) return;
        double total = 0;
        for (double s : _seconds) total += s;
        std::vector<double> sorted = _seconds;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t p99 = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
        state.counters["mean_us"] = total / static_cast<double>(_seconds.size()) * 1e6;
        state.counters["p99_us"] = sorted[p99] * 1e6;
        state.counters["slowest_us"] = sorted.back() * 1e6;
        state.counters["frames"] = static_cast<double>(_seconds.size());
    }

private:
    std::vector<double> _seconds;
};

}  // namespace frame_bench
