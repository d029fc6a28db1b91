#pragma once
// The scheduler's wait lists: an array that keeps its storage, whose append is a compare, a
// store and a pointer bump. Growing is kept out of line (a tail call) so the awaitables that append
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
    WaitList() : _storage(kSlack) { Rebase(0); }
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;

    void Push(T item) {
        if (_end == _limit) [[unlikely]]
            return GrowAndPush(item);
        *_end++ = item;
    }
    std::size_t Size() const { return static_cast<std::size_t>(_end - _begin); }
    // Readable up to Size() + kSlack.
    const T* Data() const { return _begin; }
    const T& operator[](std::size_t i) const { return _begin[i]; }
    void Clear() { _end = _begin; }
    // Drops the first `count` items, keeping the order of the rest.
    void DropFront(std::size_t count) {
        for (T* item = _begin + count; item < _end; ++item) *(item - count) = *item;
        _end -= count;
    }
    void Append(const WaitList& other) {
        for (const T* item = other._begin; item != other._end; ++item) Push(*item);
    }
    // Swapping vectors keeps their elements where they are, so the pointers go along.
    void Swap(WaitList& other) noexcept {
        _storage.swap(other._storage);
        std::swap(_begin, other._begin);
        std::swap(_end, other._end);
        std::swap(_limit, other._limit);
    }

private:
    [[gnu::noinline]] void GrowAndPush(T item) {
        const std::size_t size = Size();
        _storage.resize(_storage.size() * 2);
        Rebase(size);
        *_end++ = item;
    }
    void Rebase(std::size_t size) {
        _begin = _storage.data();
        _end = _begin + size;
        _limit = _begin + (_storage.size() - kSlack);
    }

    std::vector<T> _storage;  // every slot is constructed; [_begin, _end) is the list
    T* _begin;
    T* _end;
    T* _limit;  // where the slack begins: the list is full when _end reaches it
};

}  // namespace engine
