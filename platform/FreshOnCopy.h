#pragma once
// A member that belongs to one running object: a copy of its owner starts with a
// value-initialised one instead. Components keep their runtime state in these, so their copy
// constructor is the plain one and copies exactly the authored fields (the ones Fields()
// declares), which is what instantiating a template needs:
//
//   FreshOnCopy<std::unique_ptr<SRecord>> _record;   // used as the unique_ptr it is
//   FreshOnCopy<RoutineHandle> _loop;
//   FreshOnCopy<bool> _isOpen;                         // reads and assigns as a bool
//
// The fresh value is T{}: a member whose start value is anything else does not belong in one.
// A number or bool in one cannot be declared in Fields(), which takes the plain types only.

#include <type_traits>

template <class T>
class FreshOnCopy : public T {
public:
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) : T() {}
    FreshOnCopy& operator=(const FreshOnCopy&) = delete;
    using T::operator=;
};

template <class T>
requires std::is_arithmetic_v<T>
class FreshOnCopy<T> {
public:
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) {}
    FreshOnCopy& operator=(const FreshOnCopy&) = delete;
    FreshOnCopy& operator=(T value) {
        _value = value;
        return *this;
    }
    FreshOnCopy& operator+=(T value) {
        _value += value;
        return *this;
    }
    FreshOnCopy& operator-=(T value) {
        _value -= value;
        return *this;
    }
    operator T() const { return _value; }

private:
    T _value{};
};
