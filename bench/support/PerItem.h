#pragma once
// Benchmarks that process many items per iteration (routines per frame, tweens per tween
// phase) report the time per item, which is the figure worth comparing across sizes.

#include <benchmark/benchmark.h>

#include <cstdint>

// Adds "time/item" (seconds per item; the console prints e.g. "10.4n") and items per second.
inline void ReportTimePerItem(benchmark::State& state, std::int64_t itemsPerIteration) {
    state.counters["time/item"] =
        benchmark::Counter(static_cast<double>(itemsPerIteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
}
