#pragma once
// An action that runs its listeners when its single approver ("tryer") agrees. With
// arguments (Attempt<int>, Attempt<Vec3, float>) the tryer and the listeners receive them.
//
//   Attempt<> buy;
//   buy.SetTryer(Delegate<bool()>(&wallet, &Wallet::CanPay));
//   buy.AddListener(Delegate<void()>(&shop, &Shop::Deliver));
//   buy.Try();
//
// A tryer made of several combined callbacks is called as a whole: all of them run and the
// last one's answer decides.

#include "library/primitives/CallTime.h"
#include "library/primitives/CallbackList.h"
#include "library/primitives/Delegate.h"

template <class... Args>
class Attempt {
public:
    using TryerDelegate = Delegate<bool(Args...)>;
    using GenericTryerDelegate = TryerDelegate;
    using Listener = Delegate<void(Args...)>;

    // Replaces the tryer; an empty delegate removes it.
    void SetTryer(TryerDelegate tryer) { _tryer = std::move(tryer); }
    void AddListener(Listener listener) { _listeners.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { _listeners.Remove(listener); }

    // Scaled time of the last success that had listeners.
    float LastExecutionTime() const { return _lastExecutionTime; }

    // False without a tryer or when it says no; otherwise the listeners run and it is true.
    bool Try(Args... args) {
        if (!_tryer || !_tryer(args...)) return false;
        if (!_listeners.IsEmpty()) {
            _listeners.Call(args...);
            _lastExecutionTime = CallTime::Now();
        }
        return true;
    }

private:
    TryerDelegate _tryer;
    CallbackList<Args...> _listeners;
    float _lastExecutionTime = 0;
};
