#pragma once
// Runs the routines of one world: who owns them, what each waits for, and when it resumes.
// A wait list entry carries the coroutine to resume and the (record, generation) it waits
// for, so a resume reads the entry and nothing else; a routine stopped while it waits leaves
// an entry that fails the generation check and is skipped, and the scheduler counts such
// entries, so while there are none the resume loops check nothing. Lists keep their
// capacity, so steady-state waiting allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/core/ParkedRoutine.h"
#include "engine/core/Prefetch.h"
#include "engine/core/WaitList.h"
#include "platform/Routine.h"
#include "platform/detail/RoutineSuspension.h"

class Component;

namespace engine {

struct Clock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine::Handle root);
    // Stops the routine; with `owner` only if it belongs to that component.
    void Stop(RoutineHandle handle, const Component* owner = nullptr);
    void StopAllOf(Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    void Unpark(ParkedRoutine parked);

    // Called from inside the running routine (a service's awaitable parking it, its end, an
    // error): it is always the one the innermost resume is running, so they need neither the
    // world nor a record lookup. The plain waits do not call in at all: they note themselves
    // in detail::RoutineSuspension, which the resume takes when it returns.
    static ParkedRoutine Park(std::coroutine_handle<> leaf);
    // The running routine's body threw: it is stopped at its next suspension.
    static void Fail();
    // The running routine's root returned; it is released once control is back in the scheduler.
    static void Finish();

    // Frame phases.
    // The frame has just begun (the clock has advanced): the next-frame waits begun so far
    // are due at this frame's next-frame phase, those begun from now on at the next frame's.
    // Without it every next-frame wait is due.
    void BeginFrame();
    // Next-frame waits, then elapsed timed waits, each in the order they began.
    void ResumeFrameWaiters();
    void ResumePhysicsWaiters();
    void ResumeEndOfFrameWaiters();

private:
    using Suspension = detail::RoutineSuspension;
    using SuspensionKind = Suspension::Kind;

    // What the resume loops read per routine: 8 bytes in a dense array.
    struct State {
        std::uint32_t generation = 1;
        std::uint32_t flags = 0;  // kInUse, kParked, kUnlisted
    };
    // The rest of a running routine, read when it starts, parks and stops.
    struct Record {
        Routine::Handle root;
        std::coroutine_handle<> parkedLeaf;
        Component* owner = nullptr;
        std::uint32_t prevOfOwner = 0;
        std::uint32_t nextOfOwner = 0;
    };
    struct Waiter {
        std::coroutine_handle<> leaf;
        std::uint32_t index;
        std::uint32_t generation;
    };
    struct TimedWaiter {
        Waiter waiter;
        double wakeTime;
        std::uint64_t frame;  // the frame the wait began in
    };
    // A routine being resumed, on the stack of the resume. Resumes nest (a routine starts
    // another, which runs at once), so they form a chain, innermost first; a routine is
    // "running" while it is on the chain, and a stop asked of it then waits in `flags`.
    struct Resumption {
        RoutineScheduler* scheduler;
        Resumption* outer;
        std::uint32_t index;
        std::uint32_t generation;
        std::uint32_t flags;  // kStopRequested, kFinished, kStaleLeft
    };
    enum Flag : std::uint32_t {
        kInUse = 1,
        kParked = 2,
        kStopRequested = 4,
        kFinished = 8,
        kUnlisted = 16,  // suspended on an awaitable of its own, so on no wait list
        // On the outermost resumption: a routine stopped while it waited left its entry, which
        // the phase walking the lists may be about to reach; its resume then ends in Settle.
        kStaleLeft = 32,
    };

    // Room for the resume loops to read the entry they prefetch for without a bounds check.
    template <class T>
    using List = WaitList<T, kPrefetchDistance>;

    static Resumption& Innermost();
    static void AssertNoStraySuspension();
    static Waiter WaiterOf(const Resumption& r, std::coroutine_handle<> leaf);
    Resumption* ResumptionOf(std::uint32_t index) const;
    // Runs a routine up to its next suspension with `r` (already the innermost) and takes
    // what it suspended for: a wait of the usual kind inline, everything else in Settle.
    // Says whether the entries still to be resumed can go unchecked.
    template <SuspensionKind kUsual>
    bool Run(Resumption& r, std::coroutine_handle<> leaf);
    void Settle(Resumption& r);
    void Enqueue(SuspensionKind kind, const Resumption& r, const Suspension::Pending& pending);
    // Start and Unpark run a routine with a resumption of its own pushed onto the chain.
    void RunNested(Resumption& r, std::coroutine_handle<> leaf);
    void ResumeList(const List<Waiter>& list, std::size_t count);
    void ResumeTimedWaiters();
    void ResumeSnapshot(List<Waiter>& list, List<Waiter>& scratch);
    void StopOrDefer(std::uint32_t index);
    // Whether the entry's routine was stopped while it waited; counts the entry as taken.
    bool TakeIfStale(const Waiter& w);
    void Release(std::uint32_t index);

    static Resumption* _innermost;

    const Clock& _clock;
    std::vector<State> _states;
    std::vector<Record> _records;
    std::vector<std::uint32_t> _free;
    // Wait entries of routines stopped while they waited, not yet skipped by a resume loop.
    std::size_t _staleWaits = 0;
    // Next-frame waits are in the order they began, so the due ones are always a prefix: the
    // waits begun since `_begunFrame` began start at `_firstOfBegunFrame`.
    List<Waiter> _nextFrameWaiters, _nextFrameScratch;
    std::uint64_t _begunFrame = 0;
    std::size_t _firstOfBegunFrame = 0;
    List<TimedWaiter> _timedWaiters, _timedScratch, _timedKeep;
    List<Waiter> _endOfFrameWaiters, _endOfFrameScratch;
    List<Waiter> _physicsWaiters, _physicsScratch;
};

}  // namespace engine
