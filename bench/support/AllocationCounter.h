#pragma once
// Counts heap allocations of the whole program (a replaced global operator new), so a
// benchmark can report allocations per iteration next to its time.

#include <benchmark/benchmark.h>

#include <cstddef>

std::size_t HeapAllocationCount();

// Reports the allocations made since `before` as "allocs/iter".
inline void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}
