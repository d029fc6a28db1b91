#include "engine/core/BlockPool.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>
#include <vector>

namespace engine::BlockPool {
namespace {
constexpr std::size_t kGranule = 16;  // also the alignment of every block
constexpr std::size_t kClasses = kLargestPooledBlock / kGranule;
constexpr std::size_t kChunkBytes = 16 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kRedzone = kGranule;  // poisoned gap after each block
constexpr std::size_t kQuarantine = 256;    // freed blocks of a class held back before reuse
#else
constexpr std::size_t kRedzone = 0;
constexpr std::size_t kQuarantine = 0;
#endif

struct FreeBlock {
    FreeBlock* next;
};

// A freed block is poisoned whole; the link it holds is opened only while it is read or set.
FreeBlock* NextOf(FreeBlock* block) {
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
    FreeBlock* next = block->next;
    ASAN_POISON_MEMORY_REGION(block, sizeof(FreeBlock));
    return next;
}
void SetNext(FreeBlock* block, FreeBlock* next) {
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
    block->next = next;
    ASAN_POISON_MEMORY_REGION(block, sizeof(FreeBlock));
}

struct SizeClass {
    // Freed blocks: taken from the head; a free goes to the head (the warmest block is reused
    // first) or, under the sanitizer, to the tail so that it waits out the quarantine.
    FreeBlock* head = nullptr;
    FreeBlock* tail = nullptr;
    std::size_t freeCount = 0;
    // The part of the newest chunk not carved yet.
    unsigned char* next = nullptr;
    unsigned char* end = nullptr;
};

class Pool {
public:
    ~Pool() {
        for (void* chunk : _chunks) {
            ASAN_UNPOISON_MEMORY_REGION(chunk, kChunkBytes);
            ::operator delete(chunk);
        }
    }

    void* Allocate(std::size_t size) {
        if (size > kLargestPooledBlock) {
            ++_usage.heapAllocations;
            return ::operator new(size);
        }
        SizeClass& cls = _classes[ClassOf(size)];
        void* block = cls.freeCount > kQuarantine ? TakeFree(cls) : Carve(cls, BlockSize(size));
        ASAN_UNPOISON_MEMORY_REGION(block, size);
        ++_usage.blocksInUse;
        return block;
    }

    void Free(void* block, std::size_t size) {
        if (size > kLargestPooledBlock) {
            ::operator delete(block);
            return;
        }
        SizeClass& cls = _classes[ClassOf(size)];
        ASAN_POISON_MEMORY_REGION(block, BlockSize(size));
        auto* freed = static_cast<FreeBlock*>(block);
        if (kQuarantine == 0 || !cls.head) {
            SetNext(freed, cls.head);
            if (!cls.head) cls.tail = freed;
            cls.head = freed;
        } else {
            SetNext(freed, nullptr);
            SetNext(cls.tail, freed);
            cls.tail = freed;
        }
        ++cls.freeCount;
        --_usage.blocksInUse;
    }

    const Usage& CurrentUsage() const { return _usage; }

private:
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
    static std::size_t BlockSize(std::size_t size) { return (ClassOf(size) + 1) * kGranule; }

    static void* TakeFree(SizeClass& cls) {
        FreeBlock* block = cls.head;
        cls.head = NextOf(block);
        if (!cls.head) cls.tail = nullptr;
        --cls.freeCount;
        return block;
    }

    void* Carve(SizeClass& cls, std::size_t blockSize) {
        const std::size_t stride = blockSize + kRedzone;
        if (static_cast<std::size_t>(cls.end - cls.next) < stride) {
            cls.next = static_cast<unsigned char*>(::operator new(kChunkBytes));
            cls.end = cls.next + kChunkBytes / stride * stride;
            _chunks.push_back(cls.next);
            ++_usage.heapAllocations;
            _usage.chunkBytes += kChunkBytes;
            ASAN_POISON_MEMORY_REGION(cls.next, kChunkBytes);
        }
        void* block = cls.next;
        cls.next += stride;
        return block;
    }

    std::array<SizeClass, kClasses> _classes{};
    std::vector<void*> _chunks;
    Usage _usage;
};
static_assert(kChunkBytes >= 4 * (kLargestPooledBlock + kRedzone),
              "a chunk holds a few of the largest blocks");

Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

void* Allocate(std::size_t size) {
    return ThePool().Allocate(size);
}

void Free(void* block, std::size_t size) noexcept {
    ThePool().Free(block, size);
}

Usage CurrentUsage() {
    return ThePool().CurrentUsage();
}

}  // namespace engine::BlockPool
