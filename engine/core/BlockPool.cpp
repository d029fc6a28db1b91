#include "engine/core/BlockPool.h"

#include <sanitizer/asan_interface.h>

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {
constexpr std::size_t kChunkBytes = 16 * 1024;
// Chunks are cut from slabs of one huge page. A hundred thousand nodes span 33 MB: on 4 KiB
// pages a loop over them misses the TLB every dozen nodes, which cost the tween phase and the
// pose loops more than their cache misses did.
constexpr std::size_t kSlabBytes = std::size_t{2} << 20;
static_assert(kSlabBytes % kChunkBytes == 0, "a slab is cut into whole chunks");

unsigned char* NewSlab() {
    void* slab = ::operator new (kSlabBytes, std::align_val_t{kSlabBytes});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only advice: where the kernel has no huge page to give, the slab keeps small ones.
    madvise(slab, kSlabBytes, MADV_HUGEPAGE);
#endif
    return static_cast<unsigned char*>(slab);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kRedzone = 16;  // poisoned gap after each block
constexpr std::size_t kQuarantine = 256;
#else
constexpr std::size_t kRedzone = 0;
constexpr std::size_t kQuarantine = 0;
#endif
static_assert(kChunkBytes >= 4 * (BlockPool::kLargestPooledBlock + kRedzone),
              "a chunk holds a few of the largest blocks");
}  // namespace

const std::size_t BlockPool::kSharedQuarantine = kQuarantine;

namespace {
// A freed block is poisoned whole; the link it holds is opened only while it is read or set.
template <class Block>
Block* NextOf(Block* block) {
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Block));
    Block* next = block->next;
    ASAN_POISON_MEMORY_REGION(block, sizeof(Block));
    return next;
}
template <class Block>
void SetNext(Block* block, Block* next) {
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Block));
    block->next = next;
    ASAN_POISON_MEMORY_REGION(block, sizeof(Block));
}
}  // namespace

BlockPool::BlockPool(std::size_t quarantine) : _quarantine(quarantine) {}

BlockPool::~BlockPool() {
    for (unsigned char* slab : _slabs) {
        ASAN_UNPOISON_MEMORY_REGION(slab, kSlabBytes);
        ::operator delete (slab, std::align_val_t{kSlabBytes});
    }
}

BlockPool& BlockPool::Shared() {
    static BlockPool pool(kSharedQuarantine);
    return pool;
}

void* BlockPool::Allocate(std::size_t size) {
    if (size > kLargestPooledBlock) {
        ++_usage.heapAllocations;
        return ::operator new(size);
    }
    SizeClass& cls = _classes[ClassOf(size)];
    void* block = cls.freeCount > _quarantine ? TakeFree(cls) : Carve(cls, BlockSize(size));
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    ++_usage.blocksInUse;
    return block;
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (size > kLargestPooledBlock) {
        ::operator delete(block);
        return;
    }
    SizeClass& cls = _classes[ClassOf(size)];
    ASAN_POISON_MEMORY_REGION(block, BlockSize(size));
    auto* freed = static_cast<FreeBlock*>(block);
    if (_quarantine == 0 || !cls.head) {
        SetNext(freed, cls.head);
        if (!cls.head) cls.tail = freed;
        cls.head = freed;
    } else {
        SetNext(freed, static_cast<FreeBlock*>(nullptr));
        SetNext(cls.tail, freed);
        cls.tail = freed;
    }
    ++cls.freeCount;
    --_usage.blocksInUse;
    if (_quarantine == 0 && cls.freeCount == cls.carved) StartOver(cls);
}

void* BlockPool::TakeFree(SizeClass& cls) {
    FreeBlock* block = cls.head;
    cls.head = NextOf(block);
    if (!cls.head) cls.tail = nullptr;
    --cls.freeCount;
    return block;
}

void* BlockPool::Carve(SizeClass& cls, std::size_t blockSize) {
    const std::size_t stride = blockSize + kRedzone;
    if (static_cast<std::size_t>(cls.end - cls.next) < stride) {
        if (cls.next) ++cls.current;
        if (cls.current == cls.chunks.size()) cls.chunks.push_back(NewChunk());
        cls.next = cls.chunks[cls.current];
        cls.end = cls.next + kChunkBytes / stride * stride;
    }
    void* block = cls.next;
    cls.next += stride;
    ++cls.carved;
    return block;
}

unsigned char* BlockPool::NewChunk() {
    if (_slabNext == _slabEnd) {
        unsigned char* slab = NewSlab();
        ASAN_POISON_MEMORY_REGION(slab, kSlabBytes);
        _slabs.push_back(slab);
        _slabNext = slab;
        _slabEnd = slab + kSlabBytes;
        ++_usage.heapAllocations;
        _usage.chunkBytes += kSlabBytes;
    }
    unsigned char* chunk = _slabNext;
    _slabNext += kChunkBytes;
    return chunk;
}

void BlockPool::StartOver(SizeClass& cls) {
    cls.head = cls.tail = nullptr;
    cls.freeCount = cls.carved = 0;
    cls.current = 0;
    cls.next = cls.end = nullptr;
}

}  // namespace engine
