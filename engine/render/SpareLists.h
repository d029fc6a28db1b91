#pragma once
// Lists given back by renderers that died, kept with their capacity for the renderers made
// next. Items, boxes and notes are copied from templates and destroyed all the time; each
// copy's colour list and material instances take a kept list instead of going to the heap,
// so a level that keeps making and destroying them stops allocating once it has seen its
// peak. Process-wide, like the block pool the renderers themselves come from.

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class SpareLists {
public:
    // An empty list with room for `needed` elements from a list given back earlier, when one
    // that large is kept; else an empty list. Kept lists go by their room, so a renderer of
    // four colours does not take the list of one with two and grow it on the heap.
    std::vector<T> Take(std::size_t needed) {
        for (std::size_t b = BucketOf(needed); b < kBuckets; ++b) {
            std::vector<std::vector<T>>& bucket = _spare[b];
            if (bucket.empty() || bucket.back().capacity() < needed) continue;
            std::vector<T> list = std::move(bucket.back());
            bucket.pop_back();
            --_kept;
            return list;
        }
        return {};
    }

    // Keeps the list's storage (its elements are destroyed); a list without storage, or one
    // beyond the most kept, is simply freed.
    void Give(std::vector<T>&& list) {
        if (list.capacity() == 0 || _kept >= kMostKept) return;
        list.clear();
        _spare[BucketOf(list.capacity())].push_back(std::move(list));
        ++_kept;
    }

    std::size_t Kept() const { return _kept; }

    // Shared by every renderer of the process; never destroyed, so a renderer that outlives
    // static destruction (one in a static template) can still give its lists back.
    static SpareLists& Shared() {
        static SpareLists& shared = *new SpareLists();
        return shared;
    }

private:
    // More than any stock level has dead renderers waiting to be replaced at once.
    static constexpr std::size_t kMostKept = 4096;
    // Lists with room for 1, 2, ... 7 elements, and the last for 8 or more.
    static constexpr std::size_t kBuckets = 8;
    static std::size_t BucketOf(std::size_t room) {
        return std::min(std::max<std::size_t>(room, 1), kBuckets) - 1;
    }
    std::array<std::vector<std::vector<T>>, kBuckets> _spare;
    std::size_t _kept = 0;
};

}  // namespace engine
