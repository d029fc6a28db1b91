/*
 * Serves the frame requests that the inline free lists pass on: a pooled size gets a new chunk of
 * 32 blocks, one returned and 31 listed for its class, and other sizes go to the heap.
 */
#include "engine/core/FramePool.h"

#include <new>
#include <vector>

#include "platform/detail/RoutineFrames.h"

namespace engine::FramePool {
namespace {
constexpr std::size_t kBlocksPerChunk = 32;
constexpr std::align_val_t kLine{64};

struct Chunks {
    std::vector<void*> chunks;
    std::uint64_t heapAllocations = 0;

    ~Chunks() {
        for (void* c : chunks) ::operator delete(c, kLine);
    }
};

Chunks& TheChunks() {
    static Chunks chunks;
    return chunks;
}
}  // namespace

std::uint64_t HeapAllocations() {
    return TheChunks().heapAllocations;
}
}  // namespace engine::FramePool

void* detail::RoutineFrames::TakeOutOfLine(std::size_t size) {
    engine::FramePool::Chunks& c = engine::FramePool::TheChunks();
    ++c.heapAllocations;
    if (!IsPooled(size)) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    const std::size_t blockSize = (cls + 1) * kGranule;
    auto* chunk = static_cast<unsigned char*>(
        ::operator new(blockSize* engine::FramePool::kBlocksPerChunk, engine::FramePool::kLine));
    c.chunks.push_back(chunk);
    // Handed out in address order, so frames started one after another sit side by side.
    for (std::size_t i = engine::FramePool::kBlocksPerChunk; i-- > 1;)
        freeLists[cls] = new (chunk + i * blockSize) FreeBlock{freeLists[cls]};
    // Block 0 goes to the caller and must stay off the list, so the loop stops at block 1.
    return chunk;
}

// Fits only frames from the plain operator new above; a pooled block is part of a chunk.
void detail::RoutineFrames::GiveBackOutOfLine(void* frame) {
    ::operator delete(frame);
}
