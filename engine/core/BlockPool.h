#pragma once
// Memory for scene nodes, components and their child and component lists: blocks in size
// classes of 16 bytes, carved in address order from chunks, so objects made one after another
// sit next to each other and a loop over them walks memory forward. A freed block goes on its
// class's free list and is the next one handed out, so levels that keep making and destroying
// items, boxes and notes stop going to the heap once the pool has grown to their peak. When
// every block of a class is free again (a world or a level torn down whole), carving starts
// over from the class's first chunk, so what is made next is in address order again instead
// of in the order the last objects died. The chunks of every class are cut from slabs of one
// 2 MiB huge page (where the system gives them), so long loops over many objects do not spend
// their time on TLB misses.
//
// One pool serves the whole process (Shared()), like the object table: templates and their
// nodes may be made before a world and outlive it, and blocks are returned one by one, so
// worlds that come and go simply reuse what the earlier ones freed. Like the object table it
// belongs to the thread that runs the worlds.
//
// Under AddressSanitizer a block is handed out unpoisoned to the requested size only, a freed
// block is poisoned, and every block is followed by a poisoned gap; the shared pool also
// holds freed blocks back behind a quarantine of later frees before reusing them (and so never
// starts over), so use after free and overruns are still caught.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class BlockPool {
public:
    // Blocks above this size come from the heap directly.
    static constexpr std::size_t kLargestPooledBlock = 2048;
    // Freed blocks of a class the shared pool holds back before it reuses one.
    static const std::size_t kSharedQuarantine;

    struct Usage {
        std::size_t blocksInUse = 0;        // pooled blocks handed out and not yet freed
        std::size_t chunkBytes = 0;         // memory the pool holds for its blocks (its slabs)
        std::uint64_t heapAllocations = 0;  // slabs, plus blocks too large to pool
    };

    explicit BlockPool(std::size_t quarantine);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // The pool of the platform's nodes, components and their lists.
    static BlockPool& Shared();

    void* Allocate(std::size_t size);
    // `size` is the size the block was allocated with.
    void Free(void* block, std::size_t size) noexcept;
    const Usage& CurrentUsage() const { return _usage; }

private:
    static constexpr std::size_t kGranule = 16;  // also the alignment of every block
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        // Freed blocks: taken from the head; a free goes to the head (the warmest block is
        // reused first) or, with a quarantine, to the tail so that it waits its turn.
        FreeBlock* head = nullptr;
        FreeBlock* tail = nullptr;
        std::size_t freeCount = 0;
        std::size_t carved = 0;  // blocks carved from the chunks, free or not
        // The class's chunks in the order they were made, and the part of chunk `current` not
        // carved yet.
        std::vector<unsigned char*> chunks;
        std::size_t current = 0;
        unsigned char* next = nullptr;
        unsigned char* end = nullptr;
    };

    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
    static std::size_t BlockSize(std::size_t size) { return (ClassOf(size) + 1) * kGranule; }
    static void* TakeFree(SizeClass& cls);
    void* Carve(SizeClass& cls, std::size_t blockSize);
    unsigned char* NewChunk();
    static void StartOver(SizeClass& cls);

    const std::size_t _quarantine;
    std::vector<unsigned char*> _slabs;
    unsigned char* _slabNext = nullptr;  // the part of the last slab not cut into chunks yet
    unsigned char* _slabEnd = nullptr;
    std::array<SizeClass, kLargestPooledBlock / kGranule> _classes{};
    Usage _usage;
};

}  // namespace engine
