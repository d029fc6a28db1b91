#pragma once
// Times one stretch of work, less what reading the clock costs (measured once: the median of
// many back-to-back readings). The stretches timed here are a frame of a few microseconds and
// a raycast of a few tens of nanoseconds, and a clock read of some twenty would otherwise be a
// third of the raycast.
//
//   const Stopwatch watch;
//   world.Step(kFrame);
//   times.Add(watch.Seconds());

#include <algorithm>
#include <array>
#include <chrono>

namespace frame_bench {

class Stopwatch {
public:
    Stopwatch() : _start(Clock::now()) {}

    double Seconds() const {
        const double measured = std::chrono::duration<double>(Clock::now() - _start).count();
        return std::max(0.0, measured - ReadingCost());
    }

private:
    using Clock = std::chrono::steady_clock;

    static double ReadingCost() {
        static const double cost = [] {
            std::array<double, 1001> readings{};
            for (double& reading : readings) {
                const auto start = Clock::now();
                reading = std::chrono::duration<double>(Clock::now() - start).count();
            }
            std::nth_element(readings.begin(), readings.begin() + readings.size() / 2, readings.end());
            return readings[readings.size() / 2];
        }();
        return cost;
    }

    Clock::time_point _start;
};

}  // namespace frame_bench
