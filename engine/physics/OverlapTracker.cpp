/*
 * Keeps two lists of packed pair keys, the last step's and the one being gathered, and reports
 * their difference. A step runs BeginStep, then Add or Keep for each visiting collider, then
 * Commit, which sorts, merges and swaps the lists.
 */
#include "engine/physics/OverlapTracker.h"

#include <algorithm>

namespace engine {

void OverlapTracker::Add(std::uint32_t trigger, std::uint32_t other) {
    _next.push_back(Key(trigger, other));
}

void OverlapTracker::Keep(std::uint32_t other) {
    // The other collider fills the key's high half, so its pairs form one run: for slot 5, from
    // Key(0, 5) up to but not including Key(0, 6).
    auto first = std::lower_bound(_pairs.begin(), _pairs.end(), Key(0, other));
    auto last = std::lower_bound(first, _pairs.end(), Key(0, other + 1));
    _next.insert(_next.end(), first, last);
}

void OverlapTracker::Commit(std::span<const PhysicsBody> bodies, std::vector<TriggerEvent>& events) {
    events.clear();
    std::sort(_next.begin(), _next.end());
    auto note = [&](std::uint64_t key, bool entered) {
        std::uint32_t trigger = TriggerOf(key), other = OtherOf(key);
        // Both slots must still hold a collider here; Forget ensures that for old pairs by
        // dropping those of a removed body.
        const PhysicsBody& t = bodies[trigger];
        const PhysicsBody& o = bodies[other];
        events.push_back({trigger, other, t.serial, o.serial, entered, t.collider->InstanceId(),
                          o.collider->InstanceId()});
    };
    // Both lists are sorted: one merge finds what ended and what began.
    std::size_t i = 0, j = 0;
    while (i < _pairs.size() || j < _next.size()) {
        if (j == _next.size() || (i < _pairs.size() && _pairs[i] < _next[j])) {
            note(_pairs[i++], false);
        } else if (i == _pairs.size() || _next[j] < _pairs[i]) {
            note(_next[j++], true);
        } else {  // in both: still overlapping
            ++i;
            ++j;
        }
    }
    _pairs.swap(_next);
    // Slots are reused, so the order rests on instance ids instead.
    std::sort(events.begin(), events.end(), [](const TriggerEvent& a, const TriggerEvent& b) {
        if (a.entered != b.entered) return !a.entered;
        if (a.triggerOrder != b.triggerOrder) return a.triggerOrder < b.triggerOrder;
        return a.otherOrder < b.otherOrder;
    });
}

void OverlapTracker::Forget(std::uint32_t slot) {
    std::erase_if(_pairs,
                  [slot](std::uint64_t key) { return TriggerOf(key) == slot || OtherOf(key) == slot; });
}

}  // namespace engine
