#pragma once
// Reused scratch space for visits that may nest: a visit fills its own span at the top of the
// stack, then walks it while the hooks it calls start visits of their own above it. Each span
// is given back when its visit ends, so once the stack has grown to the deepest nesting seen,
// visiting allocates nothing.
//
//   ScratchStack<Ref<Component>>::Span refs(_componentScratch);
//   refs.push_back(ref);                                 // fill before calling any hook
//   for (std::size_t i = 0; i < refs.size(); ++i) Visit(refs[i]);  // by index: nested
//                                                                  // spans may reallocate

#include <cstddef>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

template <class T>
class ScratchStack {
public:
    class Span {
    public:
        explicit Span(ScratchStack& stack) : _items(stack._items), _begin(stack._items.size()) {}
        ~Span() { _items.resize(_begin); }
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;

        void push_back(const T& item) {
            PY_ASSERT(_begin + _size == _items.size(), "a scratch span grows only while it is on top");
            _items.push_back(item);
            ++_size;
        }
        std::size_t size() const { return _size; }
        // Copies: a nested span may move the storage while the caller uses the item.
        T operator[](std::size_t i) const { return _items[_begin + i]; }

    private:
        std::vector<T>& _items;
        std::size_t _begin;
        std::size_t _size = 0;
    };

private:
    std::vector<T> _items;
};

}  // namespace engine
