#pragma once
// Pooled memory for coroutine frames: size classes of 64 bytes with free lists, so starting
// and ending routines in a running game reuses memory instead of allocating.

#include <cstddef>
#include <cstdint>

namespace engine::FramePool {
void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size);
// Heap allocations the pool has made so far (tests and benchmarks watch it stay flat).
std::uint64_t HeapAllocations();
}  // namespace engine::FramePool
