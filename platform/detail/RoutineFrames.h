#pragma once
// The heads of the coroutine frame pool's free lists (64-byte size classes), which the engine
// fills (engine/core/FramePool.cpp): a routine takes and gives back its frame inline, and calls
// into the engine only to refill a class or for a frame too large to pool. Under
// AddressSanitizer every frame is its own allocation, so a frame used after its routine ended
// is caught instead of hidden by the pool.

#include <cstddef>
#include <new>

namespace detail {

class RoutineFrames {
public:
    static void* Take(std::size_t size) {
        if (IsPooled(size)) [[likely]] {
            FreeBlock*& head = freeLists[ClassOf(size)];
            if (FreeBlock* block = head) [[likely]] {
                head = block->next;
                return block;
            }
        }
        return TakeOutOfLine(size);
    }
    static void GiveBack(void* frame, std::size_t size) {
        if (!IsPooled(size)) [[unlikely]]
            return GiveBackOutOfLine(frame);
        FreeBlock*& head = freeLists[ClassOf(size)];
        head = new (frame) FreeBlock{head};
    }

private:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooling = false;
#else
    static constexpr bool kPooling = true;
#endif
    struct FreeBlock {
        FreeBlock* next;
    };
    static inline FreeBlock* freeLists[kClasses] = {};

    static constexpr std::size_t ClassOf(std::size_t size) {
        return (size + kGranule - 1) / kGranule - 1;
    }
    static constexpr bool IsPooled(std::size_t size) {
        return kPooling && ClassOf(size) < kClasses;
    }

    // Refills an empty class and takes its first block, or allocates a frame the pool does not hold.
    static void* TakeOutOfLine(std::size_t size);
    static void GiveBackOutOfLine(void* frame);
};

}  // namespace detail
