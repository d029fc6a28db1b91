// The floor for the routine benchmarks: bare C++20 coroutines with frames from a free list and
// a queue of handles per frame, nothing else (no owners, no generations, no stop checks).
// Same shapes as RoutineBench.cpp: a resume per frame, and a child every fourth resume. Kept as
// tight as a plain loop can be, so the engine's figures are not flattered: frames are handed
// out in address order from large chunks, and the resume loop asks for the frames a few
// handles ahead, as the engine's wait lists do.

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
    static constexpr std::size_t kGranule = 64, kClasses = 8, kBlocksPerChunk = 4096;
    struct Block {
        Block* next;
    };
    static std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
    void Refill(std::size_t cls) {
        const std::size_t blockSize = (cls + 1) * kGranule;
        auto* chunk = static_cast<unsigned char*>(::operator new(blockSize* kBlocksPerChunk));
        _chunks.push_back(chunk);
        // Pushed last to first, so the list hands the blocks out in address order.
        for (std::size_t i = kBlocksPerChunk; i-- > 0;)
            _free[cls] = new (chunk + i * blockSize) Block{_free[cls]};
    }
    std::array<Block*, kClasses> _free{};
    std::vector<void*> _chunks;
};
FrameFreeList frames;

// Handles waiting for the next frame, appended through an end pointer into room made before
// the loop (no capacity check per wait); the two lists take turns being resumed and filled.
class HandleList {
public:
    void Reserve(std::size_t n) {
        _handles.resize(n);
        _end = _handles.data();
    }
    void Append(std::coroutine_handle<> h) { *_end++ = h; }
    std::coroutine_handle<>* begin() const { return const_cast<std::coroutine_handle<>*>(_handles.data()); }
    std::coroutine_handle<>* end() const { return _end; }
    void Clear() { _end = _handles.data(); }
    void Swap(HandleList& other) {
        _handles.swap(other._handles);
        std::swap(_end, other._end);
    }

private:
    std::vector<std::coroutine_handle<>> _handles;
    std::coroutine_handle<>* _end = nullptr;
};
HandleList waiting;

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
    void await_suspend(std::coroutine_handle<> h) const { waiting.Append(h); }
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
    waiting.Reserve(static_cast<std::size_t>(count));
    HandleList resuming;
    resuming.Reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        roots.push_back(children ? EveryFrameWithChild(&resumes, i % 4) : EveryFrame(&resumes));
        roots.back().Start();
    }
    // How many handles ahead the frame is asked for: far enough to hide a miss behind the
    // resumes in between.
    constexpr std::size_t kAhead = 8;
    auto frame = [&] {
        resuming.Swap(waiting);
        std::coroutine_handle<>* const first = resuming.begin();
        const std::size_t n = static_cast<std::size_t>(resuming.end() - first);
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kAhead < n) __builtin_prefetch(first[i + kAhead].address());
            first[i].resume();
        }
        resuming.Clear();
        benchmark::ClobberMemory();
    };
    for (int i = 0; i < 8; ++i) frame();
    const std::uint64_t resumesBefore = resumes;
    for (auto _ : state) frame();
    ReportTimePerItem(state, count);
    if (resumes - resumesBefore != state.iterations() * static_cast<std::uint64_t>(count))
        state.SkipWithError("not every coroutine was resumed once per frame");
    roots.clear();  // destroys the frames (and children in flight) while the free list lives
    waiting.Clear();
}
BENCHMARK(BM_RawCoroutineResume)
    ->ArgNames({"routines", "children"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}});

}  // namespace
