#include "engine/core/FramePool.h"

#include <array>
#include <new>
#include <vector>

namespace engine::FramePool {
namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled
constexpr std::size_t kBlocksPerChunk = 32;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::array<FreeBlock*, kClasses> free{};
    std::vector<void*> chunks;
    std::uint64_t heapAllocations = 0;

    ~Pool() {
        for (void* c : chunks) ::operator delete(c);
    }
    void Refill(std::size_t cls) {
        std::size_t blockSize = (cls + 1) * kGranule;
        auto* chunk = static_cast<unsigned char*>(::operator new(blockSize* kBlocksPerChunk));
        ++heapAllocations;
        chunks.push_back(chunk);
        for (std::size_t i = 0; i < kBlocksPerChunk; ++i) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
            block->next = free[cls];
            free[cls] = block;
        }
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

// Under AddressSanitizer every frame gets its own allocation, so a frame used after its
// routine ended is caught instead of hidden by the pool.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

void* Allocate(std::size_t size) {
    std::size_t cls = (size + kGranule - 1) / kGranule - 1;
    Pool& pool = ThePool();
    if (!kPooling || cls >= kClasses) {
        ++pool.heapAllocations;
        return ::operator new(size);
    }
    if (!pool.free[cls]) pool.Refill(cls);
    FreeBlock* block = pool.free[cls];
    pool.free[cls] = block->next;
    return block;
}

void Free(void* frame, std::size_t size) {
    std::size_t cls = (size + kGranule - 1) / kGranule - 1;
    if (!kPooling || cls >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    Pool& pool = ThePool();
    block->next = pool.free[cls];
    pool.free[cls] = block;
}

std::uint64_t HeapAllocations() {
    return ThePool().heapAllocations;
}

}  // namespace engine::FramePool
