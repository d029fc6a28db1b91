#pragma once
// Routines: work that spans frames, written as C++20 coroutines and started on a component.
//
//   Routine Truck::GoToAreaRoutine() {
//       co_await Helpers::GetWait(0.5f);   // scaled seconds
//       co_await NextFrame{};
//       co_await OtherRoutine();           // runs the child to its end inside this one
//   }
//   RoutineHandle h = StartRoutine(GoToAreaRoutine());
//
// Starting a routine runs it at once up to its first wait. A wait begun in a frame resumes in
// a later frame, except EndOfFrame, which resumes at the end of the same frame. A routine
// stops when it returns, when it is stopped through its handle, or when its component's node
// is deactivated or destroyed; stopping destroys the coroutine without resuming it.
// Coroutine frames come from a pool, so a running game allocates nothing per wait or resume.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace engine {
class RoutineScheduler;
}

// The heads of the coroutine frame pool's free lists (64-byte size classes), which the engine
// fills (engine/core/FramePool.cpp): a routine takes and gives back its frame inline, and calls
// into the engine only to refill a class or for a frame too large to pool. Under
// AddressSanitizer every frame is its own allocation, so a frame used after its routine ended
// is caught instead of hidden by the pool. Not for game code.
class RoutineFrames {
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
    // Refills an empty class and takes its first block, or allocates a frame the pool does not hold.
    static void* TakeOutOfLine(std::size_t size);
    static void GiveBackOutOfLine(void* frame);

    friend class Routine;
};

// Identifies one started routine; reads as stopped once it has ended or was stopped.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const RoutineHandle&) const = default;
    // Whether the routine is still running (waiting or executing).
    bool IsRunning() const;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        // A child hands control back to its parent, unless the whole routine is being stopped.
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}

    private:
        // The root returned: the engine releases the routine once its resume is over.
        static std::coroutine_handle<> FinishRoot() noexcept;
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the awaiting parent, for a child routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();

        static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) { RoutineFrames::GiveBack(frame, size); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Awaiting a routine runs it as a child: it belongs to the awaiting routine and is stopped with it.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        _handle.promise().continuation = parent;
        return _handle;
    }
    void await_resume() const noexcept {}

    // Hands the coroutine frame to the scheduler (used by Component::StartRoutine).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// How a suspending routine tells the engine what it waits for: the awaitables below note it
// here and the engine takes it the moment the resume returns, so a wait costs the routine a
// few stores and no call. At most one suspension is ever pending: every suspension ends the
// innermost resume, which takes it before anything else runs. Not for game code.
class RoutineSuspension {
    enum class Kind : std::uint8_t { kNone, kNextFrame, kEndOfFrame, kPhysicsStep, kSeconds };
    struct Pending {
        Routine::Handle leaf;  // the coroutine that suspended (a child, or the root itself)
        float seconds;         // for kSeconds
        Kind kind;
    };
    static inline Pending pending{};  // zero: kNone
    // Whether a stop was asked of the routine being resumed (mirrored from the engine's resume
    // chain), so a child that ends hands control back to its parent only while it may go on.
    static inline bool stopping = false;

    static void Note(Kind kind, Routine::Handle leaf) noexcept {
        pending.leaf = leaf;
        pending.kind = kind;
    }

    friend struct NextFrame;
    friend struct EndOfFrame;
    friend struct NextPhysicsStep;
    friend class WaitForSeconds;
    friend class Routine;
    friend class engine::RoutineScheduler;
};

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    const std::coroutine_handle<> continuation = h.promise().continuation;
    if (!continuation) [[unlikely]]
        return FinishRoot();
    return RoutineSuspension::stopping ? std::noop_coroutine() : continuation;
}

// Resumes in the next frame, after EachFrame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineSuspension::Note(RoutineSuspension::Kind::kNextFrame, h);
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after the destroy queue: what was destroyed is gone.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineSuspension::Note(RoutineSuspension::Kind::kEndOfFrame, h);
    }
    void await_resume() const noexcept {}
};

// Resumes right after the next physics step.
struct NextPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineSuspension::Note(RoutineSuspension::Kind::kPhysicsStep, h);
    }
    void await_resume() const noexcept {}
};

// Waits a number of seconds of scaled time. The game shares one object per duration
// (Helpers::GetWait); it holds no state of the routines that wait on it.
class WaitForSeconds {
public:
    explicit constexpr WaitForSeconds(float seconds) : _seconds(seconds) {}
    float Seconds() const { return _seconds; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineSuspension::pending.seconds = _seconds;
        RoutineSuspension::Note(RoutineSuspension::Kind::kSeconds, h);
    }
    void await_resume() const noexcept {}

private:
    float _seconds;
};

// For engine services that make routines wait on their own events (a tween's completion):
// a parked routine sleeps until it is unparked, which resumes it at once.
struct ParkedRoutine {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    static ParkedRoutine Park(Routine::Handle h);
    // Resumes the routine if it is still parked; a stopped routine is left alone.
    void Unpark() const;
};
