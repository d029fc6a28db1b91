#pragma once
// The tweens of one world. Running tweens sit in one dense array in the order they were
// started, which is the order they advance in; handles name a slot whose generation changes
// when its tween ends, so a stale handle finds nothing. A tween that ends is only marked in
// the array, and the array is compacted after the tween phase, so callbacks may start and
// kill tweens while the array is being walked. Every list keeps its capacity: once a game
// has run its busiest moment, starting, ending and waiting for tweens allocate nothing.

#include <cstdint>
#include <vector>

#include "engine/core/ParkedRoutine.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/WorldSystem.h"
#include "platform/Object.h"
#include "platform/Tween.h"

namespace engine {

struct Clock;

class TweenSystem final : public WorldSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    enum class Kind : std::uint8_t { Move, Jump, LocalJump, LocalRotate, Scale, Property };

    Tween StartMove(SceneNode& node, Vec3 to, float duration);
    // `kind` is Jump (world space) or LocalJump.
    Tween StartJump(Kind kind, SceneNode& node, Vec3 to, float jumpPower, int jumpCount, float duration);
    Tween StartRotation(SceneNode& node, Quat to, float duration);
    Tween StartScale(SceneNode& node, Vec3 to, float duration);
    Tween StartProperty(Component& owner, TweenFloatProperty property, float to, float duration);

    void SetEase(Tween tween, EaseCurve ease);
    void SetDelay(Tween tween, float seconds);
    void SetCallback(Tween tween, TweenCallback callback);
    void ChangeEndValue(Tween tween, Vec3 to, float duration);
    bool IsActive(Tween tween) const;
    // Wakes `parked` in the tween phase after the active tween ends.
    void AddWaiter(Tween tween, ParkedRoutine parked);

    int Kill(const SceneNode& node);
    bool IsTweening(const SceneNode& node) const;
    std::size_t ActiveCount() const { return _activeCount; }

    void BeforeLateFrame(float deltaTime) override;
    // A doomed node's tweens die at once: a flight must not land in the frame its node goes.
    void NodeDestroyRequested(SceneNode& node) override { Kill(node); }
    void NodeDestroyed(SceneNode& node) override { Kill(node); }

private:
    // A start or end value: positions and scales use x, y, z, a property x, a rotation all four.
    struct Value {
        float x = 0, y = 0, z = 0, w = 0;
    };
    struct Point {
        float x = 0, y = 0, z = 0;
    };
    // What the tween phase reads for every tween each frame, 48 bytes. `to` is followed by the
    // duration, so the point loads as four lanes whose last is a plain number.
    struct Running {
        SceneNode* node;   // nullptr once the tween has ended
        double beginTime;  // scaled clock seconds at which it begins: its start plus its delay
        Point from;
        Point to;
        float duration;
        Kind kind;
        std::uint8_t ease;  // an EaseCurve
        std::uint8_t jumpCount;
        bool begun;  // `from` has been taken from the node
    };
    static_assert(sizeof(Running) == 48);
    // The rest of a running tween, at the same index: what moves never read.
    struct RunningRest {
        float fromW = 0, toW = 0;  // of a rotation
        float jumpPower = 0;
        std::uint32_t slot = 0;
    };
    // What only starting, ending and looking up a tween touch.
    struct Slot {
        std::uint32_t generation = 1;
        std::uint32_t running = 0;  // index into _running
        std::uint32_t prevOfNode = 0, nextOfNode = 0;
        std::uint32_t firstWaiter = 0;
        ObjectId node;
        ObjectId owner;  // the component of a property tween
        TweenFloatProperty property;
        TweenCallback onComplete;
        bool inUse = false;
    };
    struct Waiter {
        ParkedRoutine parked;
        std::uint32_t next = 0;
    };

    Tween Start(Kind kind, SceneNode& node, Value to, float duration, Component* owner = nullptr,
                TweenFloatProperty property = {});
    Running* Find(Tween tween);
    const Running* Find(Tween tween) const;
    Value Read(const Running& r) const;
    // Only for records in _running.
    RunningRest& RestOf(const Running& r) { return _rest[static_cast<std::size_t>(&r - _running.data())]; }
    const RunningRest& RestOf(const Running& r) const {
        return _rest[static_cast<std::size_t>(&r - _running.data())];
    }
    void SetFrom(Running& r, Value from);
    void SetTo(Running& r, Value to);
    static float Progress(const Running& r, double elapsed);
    static float Eased(const Running& r, float progress);
    static SceneGraph::PoseLanes LanesAt(const Running& r, std::size_t offset);
    static void MoveNode(const Running& r, float eased, SceneGraph::PositionWriter& writer);
    // Everything of the walk but a move under way: delays, starts, ends and the other kinds.
    void Advance(std::size_t index, double elapsed);
    void Apply(const Running& r, float progress) const;
    void ApplyEnd(const Running& r) const;
    Component* Owner(const Running& r) const;
    // Ends the tween in slot `slot` without its callback: unlinked, waiters queued, slot freed.
    void End(std::uint32_t slot);
    void Complete(std::size_t index);
    void WakeWaiters();
    void Compact();
    std::uint32_t& FirstOfNode(ObjectId node);

    const Clock& _clock;
    std::vector<Running> _running;
    std::vector<RunningRest> _rest;  // beside _running, index for index
    std::vector<Slot> _slots;        // slot 0 is never used: a default Tween names nothing
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Waiter> _waiters;  // entry 0 is never used
    std::vector<std::uint32_t> _freeWaiters;
    std::vector<ParkedRoutine> _wake, _waking;
    // Head of each node's tween list, indexed by the node's object slot.
    std::vector<std::uint32_t> _firstOfNode;
    std::size_t _activeCount = 0;
    std::size_t _ended = 0;  // entries of _running marked dead since the last compaction
};

}  // namespace engine
