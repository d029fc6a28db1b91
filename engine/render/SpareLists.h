#pragma once
// Lists given back by renderers that died, kept with their capacity for the renderers made
// next. Items, boxes and notes are copied from templates and destroyed all the time; each
// copy's colour list and material instances take a kept list instead of going to the heap,
// so a level that keeps making and destroying them stops allocating once it has seen its
// peak. Process-wide, like the block pool the renderers themselves come from.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class SpareLists {
public:
    // An empty list, with the capacity of a list given back earlier when there is one.
    std::vector<T> Take() {
        if (_spare.empty()) return {};
        std::vector<T> list = std::move(_spare.back());
        _spare.pop_back();
        return list;
    }

    // Keeps the list's storage (its elements are destroyed); a list without storage, or one
    // beyond the most kept, is simply freed.
    void Give(std::vector<T>&& list) {
        if (list.capacity() == 0 || _spare.size() >= kMostKept) return;
        list.clear();
        _spare.push_back(std::move(list));
    }

    std::size_t Kept() const { return _spare.size(); }

    // Shared by every renderer of the process; never destroyed, so a renderer that outlives
    // static destruction (one in a static template) can still give its lists back.
    static SpareLists& Shared() {
        static SpareLists& shared = *new SpareLists();
        return shared;
    }

private:
    // More than any stock level has dead renderers waiting to be replaced at once.
    static constexpr std::size_t kMostKept = 4096;
    std::vector<std::vector<T>> _spare;
};

}  // namespace engine
