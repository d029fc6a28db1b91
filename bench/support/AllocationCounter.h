#pragma once
// Counts every heap allocation the program makes, whoever makes it: operator new in all its
// forms (plain, array, aligned, nothrow) and the C allocator (malloc, calloc, realloc and the
// aligned ones), which the navigation library and the C++ runtime call directly. A benchmark
// reads the count before and after its loop and reports the difference per iteration.

#include <benchmark/benchmark.h>

#include <cstddef>

// Allocations made so far; a realloc counts as one.
std::size_t HeapAllocationCount();
// Whether the count sees a malloc and an aligned new in this build (checked once).
bool CountsHeapAllocations();

// Where the allocations of a stretch come from. With PACKYARD_ALLOCATION_TRACE set in the
// environment, every allocation made between Begin and End (on any thread) has its call stack
// kept, and the program's end prints each distinct stack once to standard error with how often
// it allocated, most frequent first, as raw return addresses (`addr2line -Cfie PROGRAM` names
// them). Without the variable Begin and End cost a load each. Nothing here allocates.
namespace AllocationTrace {
void Begin();
void End();
}  // namespace AllocationTrace

// Reports the allocations made since `before` as "allocs/iter".
inline void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}
