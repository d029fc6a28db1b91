#pragma once
// Pooled memory for coroutine frames: size classes of 64 bytes with free lists, so starting
// and ending routines in a running game reuses memory instead of allocating. Taking and
// giving back a block is inline (a child routine does both on every call); refills and
// frames too large to pool are out of line. Blocks start on a cache line, so a frame of up
// to 64 bytes is one line to fetch.

#include <cstddef>
#include <cstdint>

namespace engine::FramePool {
namespace detail {
inline constexpr std::size_t kGranule = 64;
inline constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

// Under AddressSanitizer every frame gets its own allocation, so a frame used after its
// routine ended is caught instead of hidden by the pool.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooling = false;
#else
inline constexpr bool kPooling = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};
extern FreeBlock* freeLists[kClasses];

constexpr std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}
// Fills an empty class and hands out its first block.
void* RefillAndTake(std::size_t cls);
void* AllocateUnpooled(std::size_t size);
void FreeUnpooled(void* frame);
}  // namespace detail

inline void* Allocate(std::size_t size) {
    const std::size_t cls = detail::ClassOf(size);
    if (!detail::kPooling || cls >= detail::kClasses) return detail::AllocateUnpooled(size);
    detail::FreeBlock* block = detail::freeLists[cls];
    if (!block) [[unlikely]]
        return detail::RefillAndTake(cls);
    detail::freeLists[cls] = block->next;
    return block;
}

inline void Free(void* frame, std::size_t size) {
    const std::size_t cls = detail::ClassOf(size);
    if (!detail::kPooling || cls >= detail::kClasses) return detail::FreeUnpooled(frame);
    auto* block = static_cast<detail::FreeBlock*>(frame);
    block->next = detail::freeLists[cls];
    detail::freeLists[cls] = block;
}

// Heap allocations the pool has made so far (tests and benchmarks watch it stay flat).
std::uint64_t HeapAllocations();
}  // namespace engine::FramePool
