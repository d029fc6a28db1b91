#pragma once
// Listeners called in the order they were added. A call goes through the list as it was when
// the call began: listeners added by a listener wait for the next call, and listeners removed
// by one are still called by this one.

#include <memory>
#include <vector>

#include "library/primitives/Delegate.h"

template <class... Args>
class CallbackList {
public:
    using Callback = Delegate<void(Args...)>;

    // An empty delegate is not added.
    void Add(Callback callback) {
        if (callback) Writable().push_back(std::move(callback));
    }
    // Removes the first entry equal to `callback`; one that is not there changes nothing.
    void Remove(const Callback& callback) {
        if (!_callbacks) return;
        for (std::size_t i = 0; i < _callbacks->size(); ++i) {
            if ((*_callbacks)[i] == callback) {
                auto& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void Clear() { _callbacks.reset(); }
    bool IsEmpty() const { return !_callbacks || _callbacks->empty(); }

    void Call(Args... args) const {
        if (IsEmpty()) return;
        std::shared_ptr<const std::vector<Callback>> snapshot = _callbacks;
        for (const Callback& c : *snapshot) c(args...);
    }

private:
    std::vector<Callback>& Writable() {
        if (!_callbacks) {
            _callbacks = std::make_shared<std::vector<Callback>>();
        } else if (_callbacks.use_count() > 1) {
            _callbacks = std::make_shared<std::vector<Callback>>(*_callbacks);  // a call is going through it
        }
        return *_callbacks;
    }

    std::shared_ptr<std::vector<Callback>> _callbacks;
};
