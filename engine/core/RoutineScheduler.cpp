#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/ObjectRecords.h"
#include "engine/core/Prefetch.h"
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

// A routine only ever runs inside one of the scheduler's resumes, so what it asks of the
// scheduler while it runs (park, finish, fail) finds its scheduler, record and generation here
// in one load.
RoutineScheduler::Resumption* RoutineScheduler::_innermost = nullptr;

// Every suspension is taken by the resume it ends; one left over was made by a routine that
// other code resumed, and its wait would be lost.
void RoutineScheduler::AssertNoStraySuspension() {
    PY_ASSERT(Suspension::pending.kind == SuspensionKind::kNone,
              "a routine suspended outside the scheduler's resumes");
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : _clock(clock), _states(1), _records(1) {}

RoutineScheduler::~RoutineScheduler() {
    for (std::uint32_t i = 1; i < _states.size(); ++i)
        if (_states[i].flags & kInUse) Release(i);
}

RoutineScheduler::Resumption& RoutineScheduler::Innermost() {
    PY_ASSERT(_innermost != nullptr, "a routine ran outside the scheduler's resumes");
    return *_innermost;
}

RoutineScheduler::Resumption* RoutineScheduler::ResumptionOf(std::uint32_t index) const {
    for (Resumption* r = _innermost; r; r = r->outer)
        if (r->index == index && r->scheduler == this) return r;
    return nullptr;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine::Handle root) {
    AssertNoStraySuspension();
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
        index = static_cast<std::uint32_t>(_states.size());
        _states.emplace_back();
        _records.emplace_back();
    }
    _states[index].flags = kInUse;
    Record& r = _records[index];
    std::uint32_t& firstOfOwner = ObjectRecords::Of(owner).firstRoutine;
    r.root = root;
    r.owner = &owner;
    r.prevOfOwner = 0;
    r.nextOfOwner = firstOfOwner;
    if (firstOfOwner) _records[firstOfOwner].prevOfOwner = index;
    firstOfOwner = index;
    const RoutineHandle handle{index, _states[index].generation};
    Resumption resumption{this, _innermost, index, handle.generation, 0};
    RunNested(resumption, root);
    return handle;
}

// Puts the routine of `r`, which has just suspended in `leaf`, on the list of `kind`.
inline void RoutineScheduler::Enqueue(SuspensionKind kind, const Resumption& r,
                                      const Suspension::Pending& pending) {
    switch (kind) {
        case SuspensionKind::kNone:  // taken by Settle
            return;
        case SuspensionKind::kNextFrame:
            return _nextFrameWaiters.Push(WaiterOf(r, pending.leaf));
        case SuspensionKind::kEndOfFrame:
            return _endOfFrameWaiters.Push(WaiterOf(r, pending.leaf));
        case SuspensionKind::kPhysicsStep:
            return _physicsWaiters.Push(WaiterOf(r, pending.leaf));
        case SuspensionKind::kSeconds:
            return _timedWaiters.Push(
                {WaiterOf(r, pending.leaf), _clock.time + pending.seconds, _clock.frame});
    }
}

// `r` is the innermost resumption, its index and generation those of the routine, its flags
// clear. Most resumes end in the same kind of wait they came from, with nothing asked of the
// scheduler and no waiting routine stopped, so that one is taken here; kinds are small numbers
// and the flags other bits, so one compare tells all. Returns whether no wait entry is stale,
// so the entries still to come can go unchecked.
template <RoutineScheduler::SuspensionKind kUsual>
inline bool RoutineScheduler::Run(Resumption& r, std::coroutine_handle<> leaf) {
    leaf.resume();
    const Suspension::Pending& pending = Suspension::pending;
    if ((static_cast<std::uint32_t>(pending.kind) | r.flags) == static_cast<std::uint32_t>(kUsual))
        [[likely]] {
        Suspension::pending.kind = SuspensionKind::kNone;
        Enqueue(kUsual, r, pending);
        return true;
    }
    Settle(r);
    // Counted, whether the stop came from the routine or from the destructors Settle ran.
    return _staleWaits == 0;
}

void RoutineScheduler::Settle(Resumption& r) {
    const SuspensionKind kind = Suspension::pending.kind;
    Suspension::pending.kind = SuspensionKind::kNone;
    const std::uint32_t flags = r.flags;
    r.flags = 0;                                 // a wait entry left stale is told by the count from here on
    if (flags & (kStopRequested | kFinished)) {  // stopped or finished while it ran
        const std::uint32_t index = r.index;
        // Off the chain in effect before its destructors run, which may start or stop routines.
        r.index = 0;
        Suspension::stopping = false;
        return Release(index);
    }
    if (kind == SuspensionKind::kNone) {
        // Parked, or on an awaitable that resumes it itself: either way on no wait list.
        State& s = _states[r.index];
        if (!(s.flags & kParked)) s.flags |= kUnlisted;
        return;
    }
    Enqueue(kind, r, Suspension::pending);
}

inline void RoutineScheduler::RunNested(Resumption& r, std::coroutine_handle<> leaf) {
    _innermost = &r;
    Suspension::stopping = false;
    Run<SuspensionKind::kNextFrame>(r, leaf);
    _innermost = r.outer;
    Suspension::stopping = r.outer && (r.outer->flags & kStopRequested);
}

// Resumes the first `count` entries of a snapshot in order; an entry whose record has moved
// on to another generation (its routine was stopped) is skipped. While no routine was stopped
// as it waited no entry needs that check, and a stop of a waiting routine marks the phase's
// resumption (the outermost), so the resume that made it tells the loop to check the rest.
// A phase runs outside every routine, so none of these is on the chain, and one resumption
// serves them all, linked once for the whole list. At 100,000 routines the first touch of
// each coroutine frame is a miss to memory, so the frame a few entries ahead is asked for
// while the current one runs.
void RoutineScheduler::ResumeList(const List<Waiter>& list, std::size_t count) {
    PY_ASSERT(_innermost == nullptr, "a frame phase of the routines ran inside a routine");
    AssertNoStraySuspension();
    Resumption resumption{this, nullptr, 0, 0, 0};
    _innermost = &resumption;
    const Waiter* w = list.Data();
    const Waiter* const end = w + count;
    if (_staleWaits == 0) {
        while (w != end) {
            Prefetch(w[kPrefetchDistance].leaf.address());
            const Waiter& current = *w++;
            resumption.index = current.index;
            resumption.generation = current.generation;
            if (!Run<SuspensionKind::kNextFrame>(resumption, current.leaf)) [[unlikely]]
                break;
        }
    }
    for (; w != end; ++w) {
        Prefetch(w[kPrefetchDistance].leaf.address());
        if (_staleWaits != 0 && TakeIfStale(*w)) continue;
        resumption.index = w->index;
        resumption.generation = w->generation;
        Run<SuspensionKind::kNextFrame>(resumption, w->leaf);
    }
    _innermost = nullptr;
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
    const Routine::Handle root = r.root;
    r = Record{};
    State& s = _states[index];
    ++s.generation;
    s.flags = 0;
    _free.push_back(index);
    // Last: destroying the frame runs destructors of the routine's locals, which may touch
    // the scheduler again.
    root.destroy();
}

// A running routine is released when it next suspends; any other at once, leaving its wait
// entry, if it has one, to be skipped.
void RoutineScheduler::StopOrDefer(std::uint32_t index) {
    if (Resumption* running = ResumptionOf(index)) {
        running->flags |= kStopRequested;
        if (running == _innermost) Suspension::stopping = true;
    } else {
        if (!(_states[index].flags & (kParked | kUnlisted))) {
            ++_staleWaits;
            if (Resumption* outermost = _innermost) {
                while (outermost->outer) outermost = outermost->outer;
                outermost->flags |= kStaleLeft;
            }
        }
        Release(index);
    }
}

inline bool RoutineScheduler::TakeIfStale(const Waiter& w) {
    if (_states[w.index].generation == w.generation) return false;
    --_staleWaits;
    return true;
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component* owner) {
    if (handle.index == 0 || handle.index >= _states.size()) return;
    const State& s = _states[handle.index];
    if (!(s.flags & kInUse) || s.generation != handle.generation) return;
    if (owner && _records[handle.index].owner != owner) return;
    StopOrDefer(handle.index);
}

void RoutineScheduler::StopAllOf(Component& owner) {
    std::uint32_t i = ObjectRecords::Of(owner).firstRoutine;
    ObjectRecords::Of(owner).firstRoutine = 0;
    while (i) {
        Record& r = _records[i];
        const std::uint32_t next = r.nextOfOwner;
        r.owner = nullptr;  // already unlinked; the owner may be on its way out
        r.prevOfOwner = r.nextOfOwner = 0;
        StopOrDefer(i);
        i = next;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.index == 0 || handle.index >= _states.size()) return false;
    const State& s = _states[handle.index];
    if (!(s.flags & kInUse) || s.generation != handle.generation) return false;
    const Resumption* running = ResumptionOf(handle.index);
    return !running || !(running->flags & kStopRequested);
}

inline RoutineScheduler::Waiter RoutineScheduler::WaiterOf(const Resumption& r,
                                                           std::coroutine_handle<> leaf) {
    return {leaf, r.index, r.generation};
}

ParkedRoutine RoutineScheduler::Park(std::coroutine_handle<> leaf) {
    const Resumption& r = Innermost();
    r.scheduler->_records[r.index].parkedLeaf = leaf;
    r.scheduler->_states[r.index].flags |= kParked;
    return {r.index, r.generation};
}

void RoutineScheduler::Unpark(ParkedRoutine parked) {
    if (parked.index == 0 || parked.index >= _states.size()) return;
    State& s = _states[parked.index];
    if (!(s.flags & kParked) || s.generation != parked.generation) return;
    if (ResumptionOf(parked.index)) return;  // still parked; a later unpark resumes it
    s.flags &= ~kParked;
    Resumption resumption{this, _innermost, parked.index, parked.generation, 0};
    RunNested(resumption, _records[parked.index].parkedLeaf);
}

void RoutineScheduler::Fail() {
    Innermost().flags |= kStopRequested;
    Suspension::stopping = true;
}

void RoutineScheduler::Finish() {
    Innermost().flags |= kFinished;
}

void RoutineScheduler::BeginFrame() {
    _begunFrame = _clock.frame;
    _firstOfBegunFrame = _nextFrameWaiters.Size();
}

void RoutineScheduler::ResumeFrameWaiters() {
    const std::uint64_t frame = _clock.frame;
    // Waits begun in this frame (and by the routines resumed here) are not due yet. They are
    // never before a due one, so the due ones are a prefix of the snapshot.
    _nextFrameScratch.Swap(_nextFrameWaiters);
    const std::size_t due = _begunFrame == frame ? _firstOfBegunFrame : _nextFrameScratch.Size();
    ResumeList(_nextFrameScratch, due);
    if (due < _nextFrameScratch.Size()) {
        _nextFrameScratch.DropFront(due);
        _nextFrameScratch.Append(_nextFrameWaiters);
        _nextFrameWaiters.Swap(_nextFrameScratch);
    }
    _nextFrameScratch.Clear();
    // Every wait left was begun in this frame.
    _begunFrame = frame;
    _firstOfBegunFrame = 0;

    ResumeTimedWaiters();
}

void RoutineScheduler::ResumeTimedWaiters() {
    PY_ASSERT(_innermost == nullptr, "a frame phase of the routines ran inside a routine");
    AssertNoStraySuspension();
    const std::uint64_t frame = _clock.frame;
    _timedScratch.Swap(_timedWaiters);
    _timedKeep.Clear();
    const double now = _clock.time + kTimeTolerance;
    Resumption resumption{this, nullptr, 0, 0, 0};
    _innermost = &resumption;
    const std::size_t count = _timedScratch.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Prefetch(_timedScratch[i + kPrefetchDistance].waiter.leaf.address());
        const TimedWaiter t = _timedScratch[i];
        if (_staleWaits != 0 && TakeIfStale(t.waiter)) [[unlikely]]
            continue;
        if (t.frame < frame && now >= t.wakeTime) {
            resumption.index = t.waiter.index;
            resumption.generation = t.waiter.generation;
            Run<SuspensionKind::kSeconds>(resumption, t.waiter.leaf);
        } else {
            _timedKeep.Push(t);
        }
    }
    _innermost = nullptr;
    // Waits begun while resuming are queued behind the ones still pending.
    _timedKeep.Append(_timedWaiters);
    _timedWaiters.Swap(_timedKeep);
    _timedKeep.Clear();
    _timedScratch.Clear();
}

void RoutineScheduler::ResumeSnapshot(List<Waiter>& list, List<Waiter>& scratch) {
    scratch.Swap(list);
    ResumeList(scratch, scratch.Size());
    scratch.Clear();
}

void RoutineScheduler::ResumePhysicsWaiters() {
    ResumeSnapshot(_physicsWaiters, _physicsScratch);
}

void RoutineScheduler::ResumeEndOfFrameWaiters() {
    ResumeSnapshot(_endOfFrameWaiters, _endOfFrameScratch);
}

}  // namespace engine

// --- the platform side of routines

using engine::RoutineScheduler;

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown error");
    }
    RoutineScheduler::Fail();
}

std::coroutine_handle<> Routine::FinalAwaiter::FinishRoot() noexcept {
    RoutineScheduler::Finish();
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    engine::World* world = engine::World::TryCurrent();
    return world && world->GetRoutines().IsRunning(*this);
}
