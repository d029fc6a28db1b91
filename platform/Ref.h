#pragma once
// A non-owning handle to a node, component or asset that reads as missing once the object
// is destroyed. Every reference the game keeps across frames is a Ref.

#include <cstddef>
#include <type_traits>

#include "platform/Object.h"

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(const T* object) const { return Get() == object; }
    void Reset() { _id = {}; }
    ObjectId Id() const { return _id; }
    // For field visitors that load or remap the reference in place.
    ObjectId& IdSlot() { return _id; }

private:
    ObjectId _id;
};
