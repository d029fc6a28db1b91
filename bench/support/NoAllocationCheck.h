#pragma once
// The steady-state promise of the engine's hot paths: once warm, nothing allocates. Made
// after the warm-up and verified after the loop, it reports "allocs/iter" and fails the
// benchmark when anything reached the heap, the coroutine frame pool's refills included.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/FramePool.h"

class NoAllocationCheck {
public:
    NoAllocationCheck() : _heap(HeapAllocationCount()), _frames(engine::FramePool::HeapAllocations()) {}

    // `what` names the work that must not allocate, for the error message.
    void Verify(benchmark::State& state, const char* what) const {
        const std::size_t heap = HeapAllocationCount() - _heap;
        const std::uint64_t frames = engine::FramePool::HeapAllocations() - _frames;
        ReportAllocations(state, _heap);
        if (!CountsHeapAllocations()) {
            state.SkipWithError("the allocation counter does not see malloc and aligned new in this build");
            return;
        }
#if defined(__SANITIZE_ADDRESS__)
        // Under AddressSanitizer the pool gives every frame its own allocation on purpose.
        const std::size_t unexpected = heap - static_cast<std::size_t>(frames);
#else
        if (frames != 0) {
            state.SkipWithError(
                (std::string(what) + ": the coroutine frame pool refilled after warm-up").c_str());
            return;
        }
        const std::size_t unexpected = heap;
#endif
        if (unexpected != 0)
            state.SkipWithError(
                (std::string(what) + " allocated " + std::to_string(unexpected) + " times after warm-up")
                    .c_str());
    }

private:
    std::size_t _heap;
    std::uint64_t _frames;
};
