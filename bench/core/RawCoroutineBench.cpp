// The floor for the routine benchmarks: bare C++20 coroutines with frames from a free list and
// a queue of handles per frame, nothing else (no owners, no generations, no stop checks).
// Same shapes as RoutineBench.cpp: a resume per frame, and a child every fourth resume.

#include <benchmark/benchmark.h>

#include <array>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "bench/support/PerItem.h"

namespace {

// Free lists per 64-byte size class, refilled a chunk at a time, so frames of one size sit
// together in memory as they do in the engine's pool.
class FrameFreeList {
public:
    ~FrameFreeList() {
        for (void* chunk : _chunks) ::operator delete(chunk);
    }
    void* Allocate(std::size_t size) {
        // Sizes round up to whole granules: 1 to 64 bytes give class 0, 65 gives class 1, 512
        // gives class 7. A frame of 513 bytes would be class 8, one past the last list, and is
        // refused.
        const std::size_t cls = ClassOf(size);
        if (cls >= kClasses) throw std::bad_alloc();
        if (!_free[cls]) Refill(cls);
        return std::exchange(_free[cls], _free[cls]->next);
    }
    void Free(void* frame, std::size_t size) {
        const std::size_t cls = ClassOf(size);
        // The link is written into the freed block itself, so the list needs no memory of its own.
        // The size must be the one passed to Allocate, or the block would join the list of another
        // class. The block freed last is handed out first.
        _free[cls] = new (frame) Block{_free[cls]};
    }

private:
    static constexpr std::size_t kGranule = 64, kClasses = 8, kBlocksPerChunk = 64;
    struct Block {
        Block* next;
    };
    static std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
    void Refill(std::size_t cls) {
        // For class 2 a block is 192 bytes and a chunk 64 times that, 12288 bytes. Blocks are
        // pushed in rising address order, so they are handed out from the top of the chunk down.
        const std::size_t blockSize = (cls + 1) * kGranule;
        auto* chunk = static_cast<unsigned char*>(::operator new(blockSize* kBlocksPerChunk));
        _chunks.push_back(chunk);
        for (std::size_t i = 0; i < kBlocksPerChunk; ++i)
            _free[cls] = new (chunk + i * blockSize) Block{_free[cls]};
    }
    std::array<Block*, kClasses> _free{};
    std::vector<void*> _chunks;
};
FrameFreeList frames;

// Handles waiting for the next frame; swapped with the list being resumed.
std::vector<std::coroutine_handle<>> waiting;

class RawRoutine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        RawRoutine get_return_object() { return RawRoutine(Handle::from_promise(*this)); }
        // The body does not run until Start resumes it or a parent awaits it.
        std::suspend_always initial_suspend() const noexcept { return {}; }
        auto final_suspend() const noexcept {
            struct ToParent {
                bool await_ready() const noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) const noexcept {
                    // Control passes straight to the waiting parent without deepening the call
                    // stack. A root has no parent, so the no-op handle returns to whoever resumed
                    // it. The finished frame stays suspended until its RawRoutine destroys it.
                    auto parent = h.promise().continuation;
                    return parent ? parent : std::noop_coroutine();
                }
                void await_resume() const noexcept {}
            };
            return ToParent{};
        }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { std::terminate(); }
        static void* operator new(std::size_t size) { return frames.Allocate(size); }
        static void operator delete(void* frame, std::size_t size) { frames.Free(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    // Emptying the source leaves one owner per frame, so the frame is destroyed once.
    RawRoutine(RawRoutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    RawRoutine& operator=(RawRoutine&&) = delete;
    ~RawRoutine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) const noexcept {
        // The parent must be recorded before the child runs, because final_suspend reads it to
        // find the way back.
        _handle.promise().continuation = parent;
        return _handle;
    }
    void await_resume() const noexcept {}

    void Start() const { _handle.resume(); }

private:
    explicit RawRoutine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

struct RawNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { waiting.push_back(h); }
    void await_resume() const noexcept {}
};

RawRoutine EveryFrame(std::uint64_t* resumes) {
    for (;;) {
        co_await RawNextFrame{};
        ++*resumes;
    }
}

RawRoutine OneFrameChild(std::uint64_t* resumes) {
    co_await RawNextFrame{};
    ++*resumes;
}

// The phase shifts when the child's resumes fall: with phase 0 they are resumes 4, 8 and so on,
// with phase 1 resumes 5, 9 and so on. Passing i % 4 thus spreads the child work evenly over the
// frames.
RawRoutine EveryFrameWithChild(std::uint64_t* resumes, int phase) {
    for (int i = 0; i < phase; ++i) {
        co_await RawNextFrame{};
        ++*resumes;
    }
    for (;;) {
        for (int i = 0; i < 3; ++i) {
            co_await RawNextFrame{};
            ++*resumes;
        }
        // The temporary owns the child until this statement ends, so its frame is back on the free
        // list before the next round asks for one.
        co_await OneFrameChild(resumes);
    }
}

void BM_RawCoroutineResume(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool children = state.range(1) != 0;
    std::uint64_t resumes = 0;
    std::vector<RawRoutine> roots;
    roots.reserve(static_cast<std::size_t>(count));
    // Each coroutine has at most one handle queued, so this capacity suffices. The two lists trade
    // places every frame, so both are reserved.
    waiting.reserve(static_cast<std::size_t>(count));
    std::vector<std::coroutine_handle<>> resuming;
    resuming.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        roots.push_back(children ? EveryFrameWithChild(&resumes, i % 4) : EveryFrame(&resumes));
        roots.back().Start();
    }
    auto frame = [&] {
        // Every resumed coroutine queues itself again. The swap sends those handles to the other
        // list; pushed onto the list being walked, they could invalidate the loop and would keep
        // it from ending.
        resuming.swap(waiting);
        for (std::coroutine_handle<> h : resuming) h.resume();
        resuming.clear();
        benchmark::ClobberMemory();
    };
    // Even with phase 3 the first child ends at resume 7, so eight frames take every coroutine
    // through at least one child before measuring starts.
    for (int i = 0; i < 8; ++i) frame();
    const std::uint64_t resumesBefore = resumes;
    for (auto _ : state) frame();
    ReportTimePerItem(state, count);
    // A child counts on the same counter in its parent's stead, so the expected sum is the same
    // with and without children.
    if (resumes - resumesBefore != state.iterations() * static_cast<std::uint64_t>(count))
        state.SkipWithError("not every coroutine was resumed once per frame");
    roots.clear();  // destroys the frames (and children in flight) while the free list lives
    // The queue outlives this run and now holds handles to destroyed frames; the next run's first
    // frame would resume them.
    waiting.clear();
}
BENCHMARK(BM_RawCoroutineResume)
    ->ArgNames({"routines", "children"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}});

}  // namespace
