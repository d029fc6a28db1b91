#pragma once
// The scheduler's wait lists: an array that keeps its storage, whose append is a compare, a
// store and a bump. Growing is kept out of line (a tail call) so the awaitables that append
// need no saved registers.
// The storage always holds `kSlack` items past the end of the list, so a loop may read a few
// entries ahead (to prefetch what they point at) without checking where the list ends; the
// items there are left over or empty and must not be followed. Once a list has reached its
// largest size it never allocates again.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T, std::size_t kSlack>
class WaitList {
public:
    WaitList() : _storage(kSlack) {}

    void Push(T item) {
        if (_size == _limit) [[unlikely]]
            return GrowAndPush(item);
        _storage[_size++] = item;
    }
    std::size_t Size() const { return _size; }
    // Readable up to Size() + kSlack.
    const T* Data() const { return _storage.data(); }
    const T& operator[](std::size_t i) const { return _storage[i]; }
    void Clear() { _size = 0; }
    // Drops the first `count` items, keeping the order of the rest.
    void DropFront(std::size_t count) {
        for (std::size_t i = count; i < _size; ++i) _storage[i - count] = _storage[i];
        _size -= count;
    }
    void Append(const WaitList& other) {
        for (std::size_t i = 0; i < other._size; ++i) Push(other._storage[i]);
    }
    void Swap(WaitList& other) noexcept {
        _storage.swap(other._storage);
        std::swap(_size, other._size);
        std::swap(_limit, other._limit);
    }

private:
    [[gnu::noinline]] void GrowAndPush(T item) {
        _storage.resize(_storage.size() * 2);
        _limit = _storage.size() - kSlack;
        _storage[_size++] = item;
    }

    std::vector<T> _storage;  // every slot is constructed; the first `_size` are the list
    std::size_t _size = 0;
    std::size_t _limit = 0;  // the size at which the slack would be used up
};

}  // namespace engine
