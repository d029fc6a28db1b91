#include "engine/core/FramePool.h"

#include <new>
#include <vector>

namespace engine::FramePool {
namespace detail {
FreeBlock* freeLists[kClasses] = {};
}  // namespace detail

namespace {
using namespace detail;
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

namespace detail {
void* RefillAndTake(std::size_t cls) {
    const std::size_t blockSize = (cls + 1) * kGranule;
    auto* chunk = static_cast<unsigned char*>(::operator new(blockSize* kBlocksPerChunk, kLine));
    Chunks& c = TheChunks();
    ++c.heapAllocations;
    c.chunks.push_back(chunk);
    // Handed out in address order, so frames started one after another sit side by side.
    for (std::size_t i = kBlocksPerChunk; i-- > 1;) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
        block->next = freeLists[cls];
        freeLists[cls] = block;
    }
    return chunk;
}

void* AllocateUnpooled(std::size_t size) {
    ++TheChunks().heapAllocations;
    return ::operator new(size);
}

void FreeUnpooled(void* frame) {
    ::operator delete(frame);
}
}  // namespace detail

std::uint64_t HeapAllocations() {
    return TheChunks().heapAllocations;
}

}  // namespace engine::FramePool
