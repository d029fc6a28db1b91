#pragma once
// Pooled memory for coroutine frames. The free lists' heads are in platform/detail/RoutineFrames.h
// (`detail::RoutineFrames`), so a routine takes and gives back its frame inline; this side refills a
// class a chunk at a time from cache-line-aligned chunks it owns, so a frame of up to 64 bytes
// is one line to fetch, and allocates the frames too large to pool (and, under
// AddressSanitizer, every frame).

#include <cstdint>

namespace engine::FramePool {
// Heap allocations the pool has made so far (tests and benchmarks watch it stay flat).
std::uint64_t HeapAllocations();
}  // namespace engine::FramePool
