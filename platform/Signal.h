#pragma once
// A list of callbacks, each bound to one listener object and one of its methods.
// A raise calls the list as it was when the raise began: listeners added during the raise
// wait for the next one, and listeners removed during it are still called by it, unless
// they were destroyed meanwhile. That is known of listeners that are Objects (components):
// a listener whose handler destroys another component at once never makes the raise call
// into freed memory. Other listeners must outlive any raise they are part of.

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Object.h"

template <class... Args>
class Signal {
public:
    template <class L>
    void Add(L* listener, void (L::*method)(Args...)) {
        Entry entry = MakeEntry(listener, method);
        Writable().push_back(entry);
    }

    // Removes the first entry with this (listener, method); a pair that is not there changes nothing.
    template <class L>
    void Remove(L* listener, void (L::*method)(Args...)) {
        Entry probe = MakeEntry(listener, method);
        if (!_entries) return;
        for (std::size_t i = 0; i < _entries->size(); ++i) {
            if ((*_entries)[i].Matches(probe)) {
                auto& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void Raise(Args... args) const {
        if (!_entries || _entries->empty()) return;
        // Holding the list keeps it unchanged for this raise: a change made by a listener
        // copies it first (see Writable).
        std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
        for (const Entry& e : *snapshot)
            if (e.object.index == 0 || Object::Resolve(e.object)) e.invoke(e.listener, e.method, args...);
    }

    std::size_t ListenerCount() const { return _entries ? _entries->size() : 0; }
    void Clear() { _entries.reset(); }

private:
    struct Entry {
        void* listener;
        ObjectId object;  // the listener's, when it is an Object
        alignas(std::max_align_t) unsigned char method[2 * sizeof(void*)];
        void (*invoke)(void* listener, const unsigned char* method, Args... args);
        bool Matches(const Entry& o) const {
            return listener == o.listener && invoke == o.invoke &&
                   std::memcmp(method, o.method, sizeof method) == 0;
        }
    };

    template <class L>
    static Entry MakeEntry(L* listener, void (L::*method)(Args...)) {
        using Method = void (L::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(Entry::method), "member function pointer does not fit");
        Entry e{};
        e.listener = listener;
        if constexpr (std::is_base_of_v<Object, L>) e.object = static_cast<const Object*>(listener)->Id();
        std::memcpy(e.method, &method, sizeof(Method));
        e.invoke = [](void* l, const unsigned char* m, Args... args) {
            Method pm;
            std::memcpy(&pm, m, sizeof(Method));
            (static_cast<L*>(l)->*pm)(args...);
        };
        return e;
    }

    std::vector<Entry>& Writable() {
        if (!_entries) {
            _entries = std::make_shared<std::vector<Entry>>();
        } else if (_entries.use_count() > 1) {
            _entries = std::make_shared<std::vector<Entry>>(*_entries);  // a raise is reading it
        }
        return *_entries;
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};
