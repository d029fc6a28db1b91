/*
 * Counts heap allocations by standing in for the C allocator and operator new, or through
 * AddressSanitizer's hook in builds that use it. Counted calls meet in Count, which raises one
 * process-wide total and, while tracing is on, files the call stack in a fixed table printed at
 * exit. Callers measure a stretch of code by subtracting two readings of the total, which never
 * goes down because frees are not counted. All of this runs inside malloc, so the counting path
 * must not depend on allocating.
 */
#include "bench/support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Constant-initialised: the C runtime allocates before any constructor of ours runs.
std::atomic<std::size_t> allocations{0};

// The stacks of traced allocations: a fixed table, since the tracer runs inside malloc.
class StackTable {
public:
    static constexpr int kDepth = 24;
    static constexpr std::size_t kStacks = 512;

    // Probes linearly from the slot the hash picks. Slots are never emptied, so the first unused
    // one proves the stack is new. The hash alone identifies a stack. Once all 512 slots hold
    // other stacks, a new one is dropped here, though the total still includes its allocation.
    void Add(void* const* frames, int depth) {
        std::uint64_t hash = 1469598103934665603ull;
        for (int i = 0; i < depth; ++i)
            hash = (hash ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
        // Spins instead of blocking: the guarded part is a short walk over the table that neither
        // allocates nor waits.
        while (_lock.test_and_set(std::memory_order_acquire)) {
        }
        for (std::size_t probe = 0; probe < kStacks; ++probe) {
            // The modulo wraps the probe round the end: from slot 511 the next one tried is slot
            // 0.
            Stack& s = _stacks[(hash + probe) % kStacks];
            if (s.count != 0 && s.hash != hash) continue;
            if (s.count == 0) {
                s.hash = hash;
                s.depth = depth;
                std::copy(frames, frames + depth, s.frames.begin());
            }
            ++s.count;
            break;
        }
        _lock.clear(std::memory_order_release);
    }

    void Print() {
        // Sorts pointers, biggest count first, so the table itself stays in hash order and no heap
        // memory is needed.
        std::array<Stack*, kStacks> used{};
        std::size_t n = 0, total = 0;
        for (Stack& s : _stacks)
            if (s.count != 0) {
                used[n++] = &s;
                total += s.count;
            }
        if (n == 0) return;
        std::sort(used.begin(), used.begin() + static_cast<std::ptrdiff_t>(n),
                  [](const Stack* a, const Stack* b) { return a->count > b->count; });
        std::fprintf(stderr, "allocation trace: %zu allocations from %zu stacks\n", total, n);
        for (std::size_t i = 0; i < n; ++i) {
            std::fprintf(stderr, "--- %zu allocations\n", used[i]->count);
            // The symbols go straight to the descriptor, past stdio's buffer, so the heading must
            // be flushed to stay above them.
            std::fflush(stderr);
            backtrace_symbols_fd(used[i]->frames.data(), used[i]->depth, STDERR_FILENO);
        }
    }

private:
    struct Stack {
        std::uint64_t hash = 0;
        // Zero marks the slot as unused.
        std::size_t count = 0;
        int depth = 0;
        std::array<void*, kDepth> frames{};
    };
    std::atomic_flag _lock = ATOMIC_FLAG_INIT;
    std::array<Stack, kStacks> _stacks{};
};

StackTable traced;
std::atomic<bool> tracing{false};
thread_local bool insideTrace = false;

// If taking the stack allocates, the nested call on this thread returns at once: counted, but not
// traced. The flag is per thread, so other threads go on tracing.
void Trace() {
    if (insideTrace) return;
    insideTrace = true;
    void* frames[StackTable::kDepth];
    const int depth = backtrace(frames, StackTable::kDepth);
    traced.Add(frames, depth);
    insideTrace = false;
}

void Count() {
    // Relaxed order is enough: no increment is lost, and the total guards no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (tracing.load(std::memory_order_relaxed)) Trace();
}

// Decides once, on the first call; later changes to the environment have no effect. Only the
// variable's presence matters, so even an empty value turns tracing on.
bool TraceWanted() {
    static const bool wanted = [] {
        if (!std::getenv("PACKYARD_ALLOCATION_TRACE")) return false;
        // The first backtrace loads the unwinder, which allocates: done here, untraced.
        void* frames[4];
        backtrace(frames, 4);
        std::atexit([] { traced.Print(); });
        return true;
    }();
    return wanted;
}
}  // namespace

void AllocationTrace::Begin() {
    // TraceWanted must finish before the flag is set, or its own warm-up would land in the table.
    // The flag is shared, so this starts tracing for all threads, and one End stops it however
    // many times Begin was called.
    if (TraceWanted()) tracing.store(true, std::memory_order_relaxed);
}

void AllocationTrace::End() {
    tracing.store(false, std::memory_order_relaxed);
}

std::size_t HeapAllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

// Finds out by trial whether the counter is in place: one malloc and one aligned new must raise
// the total by exactly 2. A form that is missed gives less, one counted twice gives more. The
// answer is kept, so no other thread should be allocating during the first call.
bool CountsHeapAllocations() {
    static const bool counts = [] {
        // Stored through a volatile pointer so the compiler cannot drop the pair.
        static void* volatile probe = nullptr;
        const std::size_t before = HeapAllocationCount();
        probe = std::malloc(24);
        std::free(probe);
        probe = ::operator new (24, std::align_val_t{64});
        ::operator delete (probe, std::align_val_t{64});
        return HeapAllocationCount() - before == 2;
    }();
    return counts;
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer owns the heap; replacing malloc would take it away from it. Its allocator
// calls a hook on every allocation instead, operator new's included.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
// Initialising this constant is what installs the hooks, so allocations made before it runs are
// not in the total.
[[maybe_unused]] const int hooked = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { Count(); }, [](const volatile void*) {});
}  // namespace

#else
// The C allocator is replaced by definitions in the program itself, which the dynamic linker
// binds every shared library's calls to (the C library supports replacing malloc this way);
// they count and hand over to the C library's own entry points. Unlike `-Wl,--wrap`, this
// also sees the calls made inside shared libraries such as libDetour and libstdc++.
extern "C" {
// Calling these instead of the public names keeps the replacements below from calling themselves.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    // Each call counts as one allocation, whether the block grows, shrinks or stays where it is.
    Count();
    return __libc_realloc(block, size);
}
void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
    std::size_t bytes = 0;
    // A product that wraps would ask for too small a block: SIZE_MAX / 2 + 1 items of 2 bytes come
    // to 0. Such a call fails uncounted and leaves the old block alone; others are counted by
    // realloc.
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, bytes);
}
void free(void* block) noexcept {
    __libc_free(block);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    // Not counted here, since memalign already does it.
    return memalign(alignment, size);
}
int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
    // A power of two shares no bit with the number below it: 64 & 63 is 0, but 24 & 23 is 16, so
    // 24 is refused. Errors are returned, and the result is written only on success.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = memalign(alignment, size);
    if (!block) return ENOMEM;
    *result = block;
    return 0;
}
void* valloc(std::size_t size) noexcept {
    Count();
    return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept {
    Count();
    return __libc_pvalloc(size);
}
}  // extern "C"

// operator new in every form goes through the counted allocator above, so each allocation
// is counted exactly once; the sized and aligned deletes free what it returned.
namespace {
void* NewBlock(std::size_t size) {
    // A request for zero bytes becomes one byte, because malloc(0) may return null, which would be
    // taken for a failure.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void* NewAlignedBlock(std::size_t size, std::align_val_t alignment) {
    if (void* block = memalign(static_cast<std::size_t>(alignment), size ? size : 1)) return block;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return NewBlock(size);
}
void* operator new[](std::size_t size) {
    return NewBlock(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Skips NewBlock, since this form reports failure as null instead of throwing.
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return NewAlignedBlock(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return NewAlignedBlock(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return memalign(static_cast<std::size_t>(alignment), size ? size : 1);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return memalign(static_cast<std::size_t>(alignment), size ? size : 1);
}

void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
// The size, like the alignment in the forms below, is not needed: free works from the pointer
// alone, for blocks of malloc and memalign alike.
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
#endif
