#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/FramePool.h"
#include "engine/core/ObjectRecords.h"
#include "engine/core/World.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/SceneNode.h"

namespace engine {
namespace {
// Timed waits resume when the clock has reached their end; the tolerance absorbs the
// rounding of summed frame times (30 frames of 1/60 s are 0.5 s, not a hair less).
constexpr double kTimeTolerance = 1e-5;
}  // namespace

RoutineScheduler::RoutineScheduler(const Clock& clock) : _clock(clock), _records(1) {}

RoutineScheduler::~RoutineScheduler() {
    for (std::uint32_t i = 1; i < _records.size(); ++i)
        if (_records[i].inUse) Release(i);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine::Handle root) {
    if (!owner.Node().ActiveInHierarchy()) {
        Log::Error("Routine not started: node \"" + owner.Node().Name() + "\" is inactive");
        root.destroy();
        return {};
    }
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        _records.emplace_back();
    }
    Record& r = _records[index];
    r.root = root;
    r.leaf = root;
    r.owner = &owner;
    r.inUse = true;
    r.stopRequested = false;
    r.parked = false;
    r.prevOfOwner = 0;
    r.nextOfOwner = ObjectRecords::Of(owner).firstRoutine;
    if (ObjectRecords::Of(owner).firstRoutine)
        _records[ObjectRecords::Of(owner).firstRoutine].prevOfOwner = index;
    ObjectRecords::Of(owner).firstRoutine = index;
    root.promise().record = index;
    RoutineHandle handle{index, r.generation};
    ResumeCurrent(index);
    return handle;
}

void RoutineScheduler::Resume(Waiter w) {
    if (w.index >= _records.size() || _records[w.index].generation != w.generation) return;
    ResumeCurrent(w.index);
}

// Resumes the record's routine; the caller has checked that its generation is the waited one.
void RoutineScheduler::ResumeCurrent(std::uint32_t index) {
    {
        Record& r = _records[index];
        if (r.running || r.stopRequested) return;
        r.running = true;
        r.parked = false;
        r.leaf.resume();
    }
    // The record vector may have grown while the routine ran.
    Record& r = _records[index];
    r.running = false;
    if (r.stopRequested || r.finished) Release(index);
}

void RoutineScheduler::Release(std::uint32_t index) {
    Record& r = _records[index];
    if (r.owner) {
        if (r.prevOfOwner) {
            _records[r.prevOfOwner].nextOfOwner = r.nextOfOwner;
        } else {
            ObjectRecords::Of(*r.owner).firstRoutine = r.nextOfOwner;
        }
        if (r.nextOfOwner) _records[r.nextOfOwner].prevOfOwner = r.prevOfOwner;
    }
    std::coroutine_handle<> root = r.root;
    std::uint32_t generation = r.generation + 1;
    r = Record{};
    r.generation = generation;
    _free.push_back(index);
    // Last: destroying the frame runs destructors of the routine's locals, which may touch
    // the scheduler again.
    root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component* owner) {
    if (handle.index == 0 || handle.index >= _records.size()) return;
    Record& r = _records[handle.index];
    if (!r.inUse || r.generation != handle.generation) return;
    if (owner && r.owner != owner) return;
    if (r.running) {
        r.stopRequested = true;  // released when it suspends
    } else {
        Release(handle.index);
    }
}

void RoutineScheduler::StopAllOf(Component& owner) {
    std::uint32_t i = ObjectRecords::Of(owner).firstRoutine;
    ObjectRecords::Of(owner).firstRoutine = 0;
    while (i) {
        Record& r = _records[i];
        std::uint32_t next = r.nextOfOwner;
        r.owner = nullptr;  // already unlinked; the owner may be on its way out
        r.prevOfOwner = r.nextOfOwner = 0;
        if (r.running) {
            r.stopRequested = true;
        } else {
            Release(i);
        }
        i = next;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.index == 0 || handle.index >= _records.size()) return false;
    const Record& r = _records[handle.index];
    return r.inUse && r.generation == handle.generation && !r.stopRequested;
}

void RoutineScheduler::Register(std::vector<Waiter>& list, std::uint32_t record,
                                std::coroutine_handle<> leaf) {
    Record& r = _records[record];
    r.leaf = leaf;
    list.push_back({record, r.generation, _clock.frame});
}

void RoutineScheduler::WaitNextFrame(std::uint32_t record, std::coroutine_handle<> leaf) {
    Register(_nextFrameWaiters, record, leaf);
}

void RoutineScheduler::WaitSeconds(std::uint32_t record, std::coroutine_handle<> leaf, float seconds) {
    _records[record].wakeTime = _clock.time + seconds;
    Register(_timedWaiters, record, leaf);
}

void RoutineScheduler::WaitEndOfFrame(std::uint32_t record, std::coroutine_handle<> leaf) {
    Register(_endOfFrameWaiters, record, leaf);
}

void RoutineScheduler::WaitPhysicsStep(std::uint32_t record, std::coroutine_handle<> leaf) {
    Register(_physicsWaiters, record, leaf);
}

ParkedRoutine RoutineScheduler::Park(std::uint32_t record, std::coroutine_handle<> leaf) {
    Record& r = _records[record];
    r.leaf = leaf;
    r.parked = true;
    return {record, r.generation};
}

void RoutineScheduler::Unpark(ParkedRoutine parked) {
    if (parked.index == 0 || parked.index >= _records.size()) return;
    const Record& r = _records[parked.index];
    if (r.parked && r.generation == parked.generation) ResumeCurrent(parked.index);
}

void RoutineScheduler::Fail(std::uint32_t record) {
    _records[record].stopRequested = true;
}

void RoutineScheduler::Finish(std::uint32_t record) {
    _records[record].finished = true;
}

bool RoutineScheduler::IsStopping(std::uint32_t record) const {
    return _records[record].stopRequested;
}

void RoutineScheduler::ResumeFrameWaiters() {
    const std::uint64_t frame = _clock.frame;
    // Waits begun in this frame (and by the routines resumed here) are not due yet. They are
    // never before a due one, so the due ones are a prefix of the snapshot.
    _nextFrameScratch.swap(_nextFrameWaiters);
    std::size_t due = 0;
    for (; due < _nextFrameScratch.size() && _nextFrameScratch[due].frame < frame; ++due) {
        Waiter w = _nextFrameScratch[due];
        if (_records[w.index].generation == w.generation) ResumeCurrent(w.index);
    }
    if (due < _nextFrameScratch.size()) {
        _nextFrameScratch.erase(_nextFrameScratch.begin(),
                                _nextFrameScratch.begin() + static_cast<std::ptrdiff_t>(due));
        _nextFrameScratch.insert(_nextFrameScratch.end(), _nextFrameWaiters.begin(), _nextFrameWaiters.end());
        _nextFrameWaiters.swap(_nextFrameScratch);
    }
    _nextFrameScratch.clear();

    _timedScratch.swap(_timedWaiters);
    _timedKeep.clear();
    const double now = _clock.time + kTimeTolerance;
    for (Waiter w : _timedScratch) {
        const Record& r = _records[w.index];
        if (r.generation != w.generation) continue;  // stopped while waiting
        if (w.frame < frame && now >= r.wakeTime) {
            ResumeCurrent(w.index);
        } else {
            _timedKeep.push_back(w);
        }
    }
    // Waits begun while resuming are queued behind the ones still pending.
    _timedKeep.insert(_timedKeep.end(), _timedWaiters.begin(), _timedWaiters.end());
    _timedWaiters.swap(_timedKeep);
    _timedKeep.clear();
    _timedScratch.clear();
}

void RoutineScheduler::ResumeSnapshot(std::vector<Waiter>& list, std::vector<Waiter>& scratch) {
    scratch.swap(list);
    for (Waiter w : scratch) Resume(w);
    scratch.clear();
}

void RoutineScheduler::ResumePhysicsWaiters() {
    ResumeSnapshot(_physicsWaiters, _physicsScratch);
}

void RoutineScheduler::ResumeEndOfFrameWaiters() {
    ResumeSnapshot(_endOfFrameWaiters, _endOfFrameScratch);
}

}  // namespace engine

// --- the platform side of routines

namespace {
engine::RoutineScheduler& Scheduler() {
    return engine::World::Current().GetRoutines();
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return engine::FramePool::Allocate(size);
}
void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    engine::FramePool::Free(frame, size);
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown error");
    }
    Scheduler().Fail(record);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A child hands control back to its parent, unless the whole routine is being stopped.
    if (!p.continuation) {
        Scheduler().Finish(p.record);
        return std::noop_coroutine();
    }
    return Scheduler().IsStopping(p.record) ? std::noop_coroutine() : p.continuation;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Scheduler().WaitNextFrame(h.promise().record, h);
}
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    Scheduler().WaitEndOfFrame(h.promise().record, h);
}
void NextPhysicsStep::await_suspend(Routine::Handle h) const noexcept {
    Scheduler().WaitPhysicsStep(h.promise().record, h);
}
void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    Scheduler().WaitSeconds(h.promise().record, h, _seconds);
}
ParkedRoutine ParkedRoutine::Park(Routine::Handle h) {
    return Scheduler().Park(h.promise().record, h);
}
void ParkedRoutine::Unpark() const {
    Scheduler().Unpark(*this);
}
bool RoutineHandle::IsRunning() const {
    engine::World* world = engine::World::TryCurrent();
    return world && world->GetRoutines().IsRunning(*this);
}
