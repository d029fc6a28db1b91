#pragma once
// A broadcast with zero to three arguments: Message<>, Message<int>, Message<int, Vec3>, ...
// The parameterless one also remembers when it was last sent with someone listening.

#include "library/primitives/CallTime.h"
#include "library/primitives/CallbackList.h"
#include "library/primitives/Delegate.h"

template <class... Args>
class Message {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener listener) { _callbacks.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { _callbacks.Remove(listener); }
    void Clear() { _callbacks.Clear(); }

    // Calls every listener; without listeners nothing happens.
    void Send(Args... args) {
        if (_callbacks.IsEmpty()) return;
        if constexpr (sizeof...(Args) == 0) _callTime = CallTime::Now();
        _callbacks.Call(args...);
    }

    // Scaled time of the last Send that had listeners (parameterless messages only).
    float LastCallTime() const requires(sizeof...(Args) == 0) { return _callTime; }

private:
    CallbackList<Args...> _callbacks;
    float _callTime = 0;
};
