#pragma once
// An observable value that remembers the previous one. A filter may rewrite every value that
// is set; change listeners hear the new value.
//
//   Value<int> health(100);
//   health.SetFilter(Value<int>::Filter([](int, int v) { return std::clamp(v, 0, 100); }));
//   health.AddChangeListener(Delegate<void(int)>(&bar, &HealthBar::Show));
//   health.Set(120);      // stores 100: no change, no call
//
// "None" is the empty state of pointer-like and optional types (nullptr, std::nullopt); other
// types are never none.

#include <type_traits>
#include <utility>

#include "library/primitives/CallbackList.h"
#include "library/primitives/Delegate.h"

template <class T>
class Value {
public:
    using Filter = Delegate<T(T previous, T value)>;
    using Listener = Delegate<void(T)>;

    Value() = default;
    explicit Value(T initialValue) : _currentValue(initialValue), _previousValue(std::move(initialValue)) {}

    void AddChangeListener(Listener listener) { _set.Add(std::move(listener)); }
    void RemoveChangeListener(const Listener& listener) { _set.Remove(listener); }
    // Replaces the filter; an empty delegate removes it.
    void SetFilter(Filter newFilter) { _filter = std::move(newFilter); }

    const T& Get() const { return _currentValue; }
    const T& GetPreviousValue() const { return _previousValue; }
    const T& CurrentValue() const { return _currentValue; }
    const T& PreviousValue() const { return _previousValue; }

    // Stores the value and tells the listeners only if it differs from the previous one.
    void Set(T value) {
        Store(std::move(value));
        if (_set.IsEmpty()) return;
        bool unchanged = IsNone(_previousValue) ? IsNone(_currentValue) : _previousValue == _currentValue;
        if (!unchanged) _set.Call(_currentValue);
    }
    // Stores the value and always tells the listeners.
    void SetAndForceUpdate(T value) {
        Store(std::move(value));
        _set.Call(_currentValue);
    }
    // Stores the value and tells no one.
    void SetAndDontUpdate(T value) { Store(std::move(value)); }

    // False when the current value is none; otherwise whether it equals `value`.
    bool Is(const T& value) const { return !IsNone(_currentValue) && _currentValue == value; }

private:
    static bool IsNone(const T& v) {
        if constexpr (requires { v == nullptr; }) {
            return v == nullptr;
        } else if constexpr (requires { v.has_value(); }) {
            return !v.has_value();
        } else {
            return false;
        }
    }

    void Store(T value) {
        _previousValue = std::move(_currentValue);
        _currentValue = std::move(value);
        if (_filter) _currentValue = _filter(_previousValue, _currentValue);
    }

    CallbackList<T> _set;
    Filter _filter;
    T _currentValue{};
    T _previousValue{};
};
