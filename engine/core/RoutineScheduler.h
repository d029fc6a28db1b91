#pragma once
// Runs the routines of one world: who owns them, what each waits for, and when it resumes.
// Wait lists hold (record, generation) pairs, so a routine stopped while it waits is simply
// skipped; lists keep their capacity, so steady-state waiting allocates nothing.

#include <coroutine>
#include <cstdint>
#include <vector>

#include "platform/Routine.h"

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

    // Called by the awaitables.
    void WaitNextFrame(std::uint32_t record, std::coroutine_handle<> leaf);
    void WaitSeconds(std::uint32_t record, std::coroutine_handle<> leaf, float seconds);
    void WaitEndOfFrame(std::uint32_t record, std::coroutine_handle<> leaf);
    void WaitPhysicsStep(std::uint32_t record, std::coroutine_handle<> leaf);
    ParkedRoutine Park(std::uint32_t record, std::coroutine_handle<> leaf);
    void Unpark(ParkedRoutine parked);
    // A routine whose body threw: it is stopped at its next suspension.
    void Fail(std::uint32_t record);
    bool IsStopping(std::uint32_t record) const;
    // The root routine returned; it is released once control is back in the scheduler.
    void Finish(std::uint32_t record);

    // Frame phases.
    // Next-frame waits, then elapsed timed waits, each in the order they began.
    void ResumeFrameWaiters();
    void ResumePhysicsWaiters();
    void ResumeEndOfFrameWaiters();

private:
    struct Record {
        std::coroutine_handle<> root;
        std::coroutine_handle<> leaf;
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t prevOfOwner = 0;
        std::uint32_t nextOfOwner = 0;
        double wakeTime = 0;
        bool inUse = false;
        bool running = false;
        bool stopRequested = false;
        bool parked = false;
        bool finished = false;  // the root routine returned
    };
    struct Waiter {
        std::uint32_t index;
        std::uint32_t generation;
        std::uint64_t frame;  // the frame the wait began in
    };

    void Resume(Waiter w);
    void ResumeCurrent(std::uint32_t index);
    void Release(std::uint32_t index);
    void Register(std::vector<Waiter>& list, std::uint32_t record, std::coroutine_handle<> leaf);
    void ResumeSnapshot(std::vector<Waiter>& list, std::vector<Waiter>& scratch);

    const Clock& _clock;
    std::vector<Record> _records;
    std::vector<std::uint32_t> _free;
    // Next-frame waits are in the order they began, so the due ones are always a prefix.
    std::vector<Waiter> _nextFrameWaiters, _nextFrameScratch;
    std::vector<Waiter> _timedWaiters, _timedScratch, _timedKeep;
    std::vector<Waiter> _endOfFrameWaiters, _endOfFrameScratch;
    std::vector<Waiter> _physicsWaiters, _physicsScratch;
};

}  // namespace engine
