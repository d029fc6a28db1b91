#include "engine/core/BlockPool.h"

#include <sanitizer/asan_interface.h>

#include <new>

namespace engine {
namespace {
constexpr std::size_t kChunkBytes = 16 * 1024;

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
    for (SizeClass& cls : _classes)
        for (unsigned char* chunk : cls.chunks) {
            ASAN_UNPOISON_MEMORY_REGION(chunk, kChunkBytes);
            ::operator delete(chunk);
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
        if (cls.current == cls.chunks.size()) {
            auto* chunk = static_cast<unsigned char*>(::operator new(kChunkBytes));
            ASAN_POISON_MEMORY_REGION(chunk, kChunkBytes);
            cls.chunks.push_back(chunk);
            ++_usage.heapAllocations;
            _usage.chunkBytes += kChunkBytes;
        }
        cls.next = cls.chunks[cls.current];
        cls.end = cls.next + kChunkBytes / stride * stride;
    }
    void* block = cls.next;
    cls.next += stride;
    ++cls.carved;
    return block;
}

void BlockPool::StartOver(SizeClass& cls) {
    cls.head = cls.tail = nullptr;
    cls.freeCount = cls.carved = 0;
    cls.current = 0;
    cls.next = cls.end = nullptr;
}

}  // namespace engine
