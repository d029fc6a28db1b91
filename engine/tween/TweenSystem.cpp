#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/Assert.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/World.h"
#include "engine/tween/Easing.h"
#include "platform/SceneNode.h"

namespace engine {
namespace {

// The same tolerance as timed waits, so that a tween and a wait of equal length started in
// the same frame end in the same frame despite the rounding of summed frame times.
constexpr double kTimeTolerance = 1e-5;
constexpr std::size_t kInitialCapacity = 256;
// How many tweens ahead the walk asks for the node: at 100,000 tweens a node comes from the
// far end of the cache hierarchy, and 8 tweens (the engine's usual distance) are too few to hide it.
constexpr std::size_t kTweenPrefetch = 2 * kPrefetchDistance;
constexpr auto kDefaultEaseIndex = static_cast<std::uint8_t>(kDefaultEase);

// Negative, NaN and infinite seconds (a division by a zero in the content) count as none:
// a tween that ends at once does less harm than one that never ends.
float Seconds(float seconds) {
    return seconds > 0 && std::isfinite(seconds) ? seconds : 0;
}

}  // namespace

TweenSystem::TweenSystem() : _clock(World::Current().GetClock()), _slots(1), _waiters(1) {
    _running.reserve(kInitialCapacity);
    _rest.reserve(kInitialCapacity);
    _slots.reserve(kInitialCapacity);
    _freeSlots.reserve(kInitialCapacity);
    _wake.reserve(kInitialCapacity);
    _waking.reserve(kInitialCapacity);
}

TweenSystem::~TweenSystem() = default;

// --- starting

Tween TweenSystem::StartMove(SceneNode& node, Vec3 to, float duration) {
    return Start(Kind::Move, node, {to.x, to.y, to.z, 0}, duration);
}

Tween TweenSystem::StartJump(Kind kind, SceneNode& node, Vec3 to, float jumpPower, int jumpCount,
                             float duration) {
    PY_ASSERT(kind == Kind::Jump || kind == Kind::LocalJump, "a jump is in world or in local space");
    PY_ASSERT(jumpCount >= 1 && jumpCount <= UINT8_MAX, "a jump makes from 1 to 255 hops");
    Tween tween = Start(kind, node, {to.x, to.y, to.z, 0}, duration);
    Running& r = _running.back();
    _rest.back().jumpPower = jumpPower;
    r.jumpCount = static_cast<std::uint8_t>(jumpCount);
    return tween;
}

Tween TweenSystem::StartRotation(SceneNode& node, Quat to, float duration) {
    return Start(Kind::LocalRotate, node, {to.x, to.y, to.z, to.w}, duration);
}

Tween TweenSystem::StartScale(SceneNode& node, Vec3 to, float duration) {
    return Start(Kind::Scale, node, {to.x, to.y, to.z, 0}, duration);
}

Tween TweenSystem::StartProperty(Component& owner, TweenFloatProperty property, float to, float duration) {
    PY_ASSERT(property.read && property.write, "a tweened property can be read and written");
    return Start(Kind::Property, owner.Node(), {to, 0, 0, 0}, duration, &owner, property);
}

Tween TweenSystem::Start(Kind kind, SceneNode& node, Value to, float duration, Component* owner,
                         TweenFloatProperty property) {
    PY_ASSERT(!node.IsInTemplate(), "template nodes are blueprints and cannot be tweened");
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[slot];
    s.inUse = true;
    s.node = node.Id();
    s.owner = owner ? owner->Id() : ObjectId{};
    s.property = property;
    s.running = static_cast<std::uint32_t>(_running.size());
    std::uint32_t& first = FirstOfNode(s.node);
    s.prevOfNode = 0;
    s.nextOfNode = first;
    if (first) _slots[first].prevOfNode = slot;
    first = slot;

    Running& r = _running.emplace_back();
    _rest.push_back({.slot = slot});
    r.node = &node;
    r.beginTime = _clock.time;
    r.duration = Seconds(duration);
    SetTo(r, to);
    r.jumpCount = 1;
    r.kind = kind;
    r.ease = kDefaultEaseIndex;
    const std::size_t index = _running.size() - 1;
    const Value from = Read(r);
    // A property's reader is game code: it may have started tweens, moving both arrays.
    Running& started = _running[index];
    SetFrom(started, from);
    started.begun = true;
    ++_activeCount;
    return {slot, _slots[slot].generation};
}

// --- changing a running tween

TweenSystem::Running* TweenSystem::Find(Tween tween) {
    return const_cast<Running*>(static_cast<const TweenSystem*>(this)->Find(tween));
}

const TweenSystem::Running* TweenSystem::Find(Tween tween) const {
    if (tween.slot == 0 || tween.slot >= _slots.size()) return nullptr;
    const Slot& s = _slots[tween.slot];
    if (!s.inUse || s.generation != tween.generation) return nullptr;
    return &_running[s.running];
}

void TweenSystem::SetEase(Tween tween, EaseCurve ease) {
    Running* r = Find(tween);
    if (!r) return;
    // Unset and a value outside the enumeration (a cast from a bad number) ease like the default.
    const auto index = static_cast<std::size_t>(ease);
    r->ease = static_cast<std::uint8_t>(
        index < kEaseCurveCount && ease != EaseCurve::Unset ? index : kDefaultEaseIndex);
}

void TweenSystem::SetDelay(Tween tween, float seconds) {
    Running* r = Find(tween);
    if (!r) return;
    const float delay = Seconds(seconds);
    r->beginTime = _clock.time + delay;
    // A delayed tween starts from wherever the node is when the delay is over.
    if (delay > 0) r->begun = false;
}

void TweenSystem::SetCallback(Tween tween, TweenCallback callback) {
    if (Find(tween)) _slots[tween.slot].onComplete = std::move(callback);
}

void TweenSystem::ChangeEndValue(Tween tween, Vec3 to, float duration) {
    Running* r = Find(tween);
    if (!r) return;
    PY_ASSERT(r->kind != Kind::Property, "a property tween has a float end value");
    if (r->kind == Kind::LocalRotate) {
        Quat q = Quat::Euler(to);
        SetTo(*r, {q.x, q.y, q.z, q.w});
    } else {
        SetTo(*r, {to.x, to.y, to.z, 0});
    }
    SetFrom(*r, Read(*r));
    r->begun = true;
    r->beginTime = _clock.time;
    r->duration = Seconds(duration);
}

bool TweenSystem::IsActive(Tween tween) const {
    return Find(tween) != nullptr;
}

void TweenSystem::AddWaiter(Tween tween, ParkedRoutine parked) {
    PY_ASSERT(Find(tween) != nullptr, "only an active tween can be waited for");
    std::uint32_t w;
    if (!_freeWaiters.empty()) {
        w = _freeWaiters.back();
        _freeWaiters.pop_back();
    } else {
        w = static_cast<std::uint32_t>(_waiters.size());
        _waiters.emplace_back();
    }
    _waiters[w] = {parked, 0};
    // Waiters wake in the order they began to wait.
    std::uint32_t* link = &_slots[tween.slot].firstWaiter;
    while (*link) link = &_waiters[*link].next;
    *link = w;
}

// --- the tweens of a node

std::uint32_t& TweenSystem::FirstOfNode(ObjectId node) {
    if (node.index >= _firstOfNode.size()) _firstOfNode.resize(node.index + 1, 0);
    return _firstOfNode[node.index];
}

int TweenSystem::Kill(const SceneNode& node) {
    const std::uint32_t index = node.Id().index;
    int killed = 0;
    while (index < _firstOfNode.size() && _firstOfNode[index] != 0) {
        End(_firstOfNode[index]);
        ++killed;
    }
    return killed;
}

bool TweenSystem::IsTweening(const SceneNode& node) const {
    const std::uint32_t index = node.Id().index;
    return index < _firstOfNode.size() && _firstOfNode[index] != 0;
}

// --- values

Component* TweenSystem::Owner(const Running& r) const {
    return static_cast<Component*>(Object::Resolve(_slots[RestOf(r).slot].owner));
}

TweenSystem::Value TweenSystem::Read(const Running& r) const {
    switch (r.kind) {
        case Kind::Move:
        case Kind::Jump: {
            Vec3 p = r.node->Position();
            return {p.x, p.y, p.z, 0};
        }
        case Kind::LocalJump: {
            Vec3 p = r.node->LocalPosition();
            return {p.x, p.y, p.z, 0};
        }
        case Kind::LocalRotate: {
            Quat q = r.node->LocalRotation();
            return {q.x, q.y, q.z, q.w};
        }
        case Kind::Scale: {
            Vec3 s = r.node->LocalScale();
            return {s.x, s.y, s.z, 0};
        }
        case Kind::Property:
            return {_slots[RestOf(r).slot].property.read(*Owner(r)), 0, 0, 0};
    }
    return {};
}

void TweenSystem::SetFrom(Running& r, Value from) {
    r.from = {from.x, from.y, from.z};
    RestOf(r).fromW = from.w;
}

void TweenSystem::SetTo(Running& r, Value to) {
    r.to = {to.x, to.y, to.z};
    RestOf(r).toW = to.w;
}

float TweenSystem::Progress(const Running& r, double elapsed) {
    return std::max(0.0f, static_cast<float>(elapsed)) / r.duration;
}

float TweenSystem::Eased(const Running& r, float progress) {
    return r.ease == kDefaultEaseIndex ? EaseOutQuad(progress) : kEaseFunctions[r.ease](progress);
}

// The record's bytes from a point on, as four lanes: the point and the float after it.
SceneGraph::PoseLanes TweenSystem::LanesAt(const Running& r, std::size_t offset) {
    SceneGraph::PoseLanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const unsigned char*>(&r) + offset, sizeof lanes);
    return lanes;
}

inline void TweenSystem::MoveNode(const Running& r, float eased, SceneGraph::PositionWriter& writer) {
    static_assert(offsetof(Running, to) + sizeof(SceneGraph::PoseLanes) <= sizeof(Running));
    const SceneGraph::PoseLanes from = LanesAt(r, offsetof(Running, from));
    const SceneGraph::PoseLanes to = LanesAt(r, offsetof(Running, to));
    writer.Write(*r.node, from + (to - from) * eased);
}

void TweenSystem::Apply(const Running& r, float progress) const {
    const float e = Eased(r, progress);
    const Vec3 from{r.from.x, r.from.y, r.from.z}, to{r.to.x, r.to.y, r.to.z};
    switch (r.kind) {
        case Kind::Move:
            r.node->SetPosition(Lerp(from, to, e));
            break;
        case Kind::Jump:
        case Kind::LocalJump: {
            // The hops run in plain time, so each one peaks halfway through its share of the
            // duration whatever the ease does to the path beneath it.
            const float hops = progress * static_cast<float>(r.jumpCount);
            const float phase = hops - std::floor(hops);
            const Vec3 p = Lerp(from, to, e) + Vec3::Up() * (4 * RestOf(r).jumpPower * phase * (1 - phase));
            if (r.kind == Kind::Jump) {
                r.node->SetPosition(p);
            } else {
                r.node->SetLocalPosition(p);
            }
            break;
        }
        case Kind::LocalRotate:
            r.node->SetLocalRotation(Quat::Slerp({r.from.x, r.from.y, r.from.z, RestOf(r).fromW},
                                                 {r.to.x, r.to.y, r.to.z, RestOf(r).toW}, e));
            break;
        case Kind::Scale:
            r.node->SetLocalScale(Lerp(from, to, e));
            break;
        case Kind::Property:
            _slots[RestOf(r).slot].property.write(*Owner(r), Lerp(r.from.x, r.to.x, e));
            break;
    }
}

// The end value itself, not an interpolation that lands a rounding error away from it.
void TweenSystem::ApplyEnd(const Running& r) const {
    const Vec3 to{r.to.x, r.to.y, r.to.z};
    switch (r.kind) {
        case Kind::Move:
        case Kind::Jump:
            r.node->SetPosition(to);
            break;
        case Kind::LocalJump:
            r.node->SetLocalPosition(to);
            break;
        case Kind::LocalRotate:
            r.node->SetLocalRotation({r.to.x, r.to.y, r.to.z, RestOf(r).toW});
            break;
        case Kind::Scale:
            r.node->SetLocalScale(to);
            break;
        case Kind::Property:
            _slots[RestOf(r).slot].property.write(*Owner(r), r.to.x);
            break;
    }
}

// --- the tween phase

void TweenSystem::BeforeLateFrame(float deltaTime) {
    (void)deltaTime;  // progress is measured on the scaled clock, which has advanced already
    const double now = _clock.time;
    // Tweens started by callbacks are appended behind `count` and first move next frame.
    const std::size_t count = _running.size();
    // Game code run from the walk (callbacks, property accessors) may start tweens and so move
    // the array: the pointer is taken again after each such call, and only then.
    const Running* running = _running.data();
    SceneGraph::PositionWriter writer;
    for (std::size_t i = 0; i < count; ++i) {
        // The nodes lie where the heap put them: asking early hides most of their misses.
        if (i + kTweenPrefetch < count)
            if (const SceneNode* ahead = running[i + kTweenPrefetch].node)
                SceneGraph::PrefetchPoseForWrite(*ahead);
        const Running& r = running[i];
        if (!r.node) continue;
        const double elapsed = now - r.beginTime;
        // Moves under way are nearly all of what runs: the walk writes them without a call.
        if (r.kind == Kind::Move && r.begun && elapsed + kTimeTolerance >= 0 &&
            elapsed + kTimeTolerance < r.duration) {
            MoveNode(r, Eased(r, Progress(r, elapsed)), writer);
            continue;
        }
        Advance(i, elapsed);
        running = _running.data();
        writer.Forget();
    }
    WakeWaiters();
    Compact();
}

void TweenSystem::Advance(std::size_t index, double elapsed) {
    Running& r = _running[index];
    if (r.kind == Kind::Property && !Owner(r)) {
        End(_rest[index].slot);  // its component was destroyed on its own
        return;
    }
    if (elapsed + kTimeTolerance < 0) return;  // still in its delay
    if (!r.begun) {
        const Value from = Read(r);
        Running& begun = _running[index];  // a property's reader may have started tweens
        SetFrom(begun, from);
        begun.begun = true;
    }
    const Running& current = _running[index];
    if (elapsed + kTimeTolerance >= current.duration) {
        Complete(index);
    } else {
        Apply(current, Progress(current, elapsed));
    }
}

void TweenSystem::Complete(std::size_t index) {
    const Running& r = _running[index];
    ApplyEnd(r);
    const std::uint32_t slot = _rest[index].slot;
    // Taken out first: the callback may start tweens, which can move the slot storage.
    TweenCallback callback = std::move(_slots[slot].onComplete);
    End(slot);
    if (callback) callback();
}

void TweenSystem::End(std::uint32_t slot) {
    Slot& s = _slots[slot];
    _running[s.running].node = nullptr;
    ++_ended;
    --_activeCount;
    if (s.prevOfNode) {
        _slots[s.prevOfNode].nextOfNode = s.nextOfNode;
    } else {
        FirstOfNode(s.node) = s.nextOfNode;
    }
    if (s.nextOfNode) _slots[s.nextOfNode].prevOfNode = s.prevOfNode;
    for (std::uint32_t w = s.firstWaiter; w != 0;) {
        _wake.push_back(_waiters[w].parked);
        _freeWaiters.push_back(w);
        w = _waiters[w].next;
    }
    s.firstWaiter = 0;
    s.prevOfNode = s.nextOfNode = 0;
    s.onComplete = TweenCallback();
    s.inUse = false;
    ++s.generation;
    _freeSlots.push_back(slot);
}

// Waiters resume after the whole array has advanced, never from inside the walk. Those that
// tweens killed by a resumed routine release wait for the next tween phase.
void TweenSystem::WakeWaiters() {
    _waking.swap(_wake);
    for (ParkedRoutine parked : _waking) parked.Unpark();
    _waking.clear();
}

void TweenSystem::Compact() {
    if (_ended == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _running.size(); ++i) {
        if (!_running[i].node) continue;
        if (kept != i) {
            _running[kept] = _running[i];
            _rest[kept] = _rest[i];
            _slots[_rest[kept].slot].running = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    _running.erase(_running.begin() + static_cast<std::ptrdiff_t>(kept), _running.end());
    _rest.erase(_rest.begin() + static_cast<std::ptrdiff_t>(kept), _rest.end());
    _ended = 0;
}

}  // namespace engine
