#pragma once
// Memory for scene nodes, components and their child and component lists: blocks in size
// classes of 16 bytes, carved in address order from chunks, so objects made one after another
// sit next to each other and a loop over them walks memory forward. A freed block goes on its
// class's free list and is the next one handed out, so levels that keep making and destroying
// items, boxes and notes stop going to the heap once the pool has grown to their peak.
//
// The pool serves the whole process, like the object table: templates and their nodes may be
// made before a world and outlive it, and blocks are returned one by one, so worlds that come
// and go simply reuse what the earlier ones freed.
//
// Under AddressSanitizer a block is handed out unpoisoned to the requested size only, a freed
// block is poisoned and held back behind a quarantine of later frees before it is reused, and
// every block is followed by a poisoned gap: use after free and overruns are still caught.

#include <cstddef>
#include <cstdint>

namespace engine::BlockPool {

// Blocks above this size come from the heap directly.
inline constexpr std::size_t kLargestPooledBlock = 2048;

void* Allocate(std::size_t size);
// `size` is the size the block was allocated with.
void Free(void* block, std::size_t size) noexcept;

struct Usage {
    std::size_t blocksInUse = 0;        // pooled blocks handed out and not yet freed
    std::size_t chunkBytes = 0;         // memory the pool holds for its blocks
    std::uint64_t heapAllocations = 0;  // chunks, plus blocks too large to pool
};
Usage CurrentUsage();

}  // namespace engine::BlockPool
