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
#include <utility>

#include "platform/detail/RoutineFrames.h"
#include "platform/detail/RoutineSuspension.h"

class Component;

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

        static void* operator new(std::size_t size) { return detail::RoutineFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) {
            detail::RoutineFrames::GiveBack(frame, size);
        }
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

private:
    // Component::StartRoutine hands the coroutine frame to the scheduler.
    friend class Component;
    Handle Release() { return std::exchange(_handle, {}); }

    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    const std::coroutine_handle<> continuation = h.promise().continuation;
    if (!continuation) [[unlikely]]
        return FinishRoot();
    return detail::RoutineSuspension::stopping ? std::noop_coroutine() : continuation;
}

// Resumes in the next frame, after EachFrame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::RoutineSuspension::Note(detail::RoutineSuspension::Kind::kNextFrame, h);
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after the destroy queue: what was destroyed is gone.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::RoutineSuspension::Note(detail::RoutineSuspension::Kind::kEndOfFrame, h);
    }
    void await_resume() const noexcept {}
};

// Resumes right after the next physics step.
struct NextPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::RoutineSuspension::Note(detail::RoutineSuspension::Kind::kPhysicsStep, h);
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
        detail::RoutineSuspension::NoteSeconds(_seconds, h);
    }
    void await_resume() const noexcept {}

private:
    float _seconds;
};
