#pragma once
// The completion callback of a tween.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

class TweenCallback;

// Anything that can be called with no arguments, other than a TweenCallback itself.
template <class F>
concept TweenCallable =
    !std::is_same_v<std::decay_t<F>, TweenCallback> && std::is_invocable_v<std::decay_t<F>&>;

// What runs when a tween completes: any callable of at most kCapacity bytes, kept inside the
// tween itself so that starting a tween never touches the heap.
class TweenCallback {
public:
    static constexpr std::size_t kCapacity = 48;

    TweenCallback() = default;
    template <TweenCallable F>
    TweenCallback(F&& callable) {  // implicit: OnComplete([this] { ... }) reads best
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= kCapacity, "a tween callback captures at most 48 bytes");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "a tween callback capture is over-aligned");
        static_assert(std::is_nothrow_move_constructible_v<Fn>,
                      "a tween callback must move without throwing");
        ::new (static_cast<void*>(_storage)) Fn(std::forward<F>(callable));
        _invoke = [](void* storage) { (*std::launder(static_cast<Fn*>(storage)))(); };
        _relocate = [](void* from, void* to) {
            Fn* source = std::launder(static_cast<Fn*>(from));
            if (to) ::new (to) Fn(std::move(*source));
            source->~Fn();
        };
    }
    TweenCallback(TweenCallback&& other) noexcept { Take(other); }
    TweenCallback& operator=(TweenCallback&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    TweenCallback(const TweenCallback&) = delete;
    TweenCallback& operator=(const TweenCallback&) = delete;
    ~TweenCallback() { Reset(); }

    explicit operator bool() const { return _invoke != nullptr; }
    void operator()() { _invoke(_storage); }

private:
    void Take(TweenCallback& other) noexcept {
        if (!other._invoke) return;
        other._relocate(other._storage, _storage);
        _invoke = std::exchange(other._invoke, nullptr);
        _relocate = std::exchange(other._relocate, nullptr);
    }
    void Reset() noexcept {
        if (_relocate) _relocate(_storage, nullptr);
        _invoke = nullptr;
        _relocate = nullptr;
    }

    alignas(std::max_align_t) unsigned char _storage[kCapacity];
    void (*_invoke)(void*) = nullptr;
    void (*_relocate)(void* from, void* to) = nullptr;  // `to` null: destroy only
};
