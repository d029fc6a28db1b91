#pragma once
// The trigger pairs that overlapped at the last step, and what changed since: each step
// lists its pairs, and the tracker turns the difference into entries and exits in a fixed
// order (every exit, then every entry; each by the trigger's and then the other collider's
// instance id), so the same world gives the same calls.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/PhysicsBody.h"

namespace engine {

struct TriggerEvent {
    std::uint32_t trigger, other;  // body slots
    std::uint32_t triggerSerial, otherSerial;
    bool entered;
    std::uint64_t triggerOrder, otherOrder;
};

class OverlapTracker {
public:
    // Room for more pairs than a stock level makes at its busiest, so a step that finds more
    // overlaps than any before does not grow the lists in the middle of play.
    static constexpr std::size_t kRoom = 1024;
    OverlapTracker() {
        _pairs.reserve(kRoom);
        _next.reserve(kRoom);
    }

    void BeginStep() { _next.clear(); }
    // A pair found overlapping in this step; each pair once.
    void Add(std::uint32_t trigger, std::uint32_t other);
    // `other` and the triggers around it are where they were: its pairs stay as they are.
    void Keep(std::uint32_t other);
    // Makes this step's pairs the current ones and replaces `events` with the changes.
    void Commit(std::span<const PhysicsBody> bodies, std::vector<TriggerEvent>& events);
    // The body left the step: its pairs end without an exit.
    void Forget(std::uint32_t slot);
    std::size_t PairCount() const { return _pairs.size(); }

private:
    // Sorted by the other collider first, so that the pairs of one lie together.
    static std::uint64_t Key(std::uint32_t trigger, std::uint32_t other) {
        return (static_cast<std::uint64_t>(other) << 32) | trigger;
    }
    static std::uint32_t TriggerOf(std::uint64_t key) { return static_cast<std::uint32_t>(key); }
    static std::uint32_t OtherOf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
    std::vector<std::uint64_t> _pairs;  // sorted
    std::vector<std::uint64_t> _next;
};

}  // namespace engine
