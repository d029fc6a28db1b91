#pragma once
// A list of callbacks, each bound to one listener object and one of its methods. Connecting
// returns the subscription as a SignalConnection: the listener stays on the list while that
// lives and leaves it when the connection is reset or destroyed, so a listener that keeps its
// connection as a member cannot be left on a list after it is gone.
//
//   SignalConnections<2> _connections;                    // a member of the listener
//   _connections = {button.onClick.Connect(this, &Door::Open),
//                   slider.onValueChanged.Connect(this, &Door::SetSpeed)};   // at Enabled
//   _connections.Reset();                                                    // at Disabled
//
// A raise calls the list as it was when the raise began: listeners connected during the raise
// wait for the next one, and listeners disconnected during it are still called by it, unless
// they were destroyed meanwhile. That is known of listeners that are Objects (components):
// a listener whose handler destroys another component at once never makes the raise call
// into freed memory. Other listeners must outlive any raise they are part of.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Object.h"

// One listener's place on one signal's list. Move-only: exactly one owner ends it. Ending a
// subscription that has ended, or whose signal is gone, changes nothing.
class SignalConnection {
public:
    SignalConnection() = default;
    SignalConnection(SignalConnection&& other) noexcept
        : _signal(std::move(other._signal)), _token(std::exchange(other._token, 0)) {}
    SignalConnection& operator=(SignalConnection&& other) noexcept {
        if (this != &other) {
            Reset();
            _signal = std::move(other._signal);
            _token = std::exchange(other._token, 0);
        }
        return *this;
    }
    SignalConnection(const SignalConnection&) = delete;
    SignalConnection& operator=(const SignalConnection&) = delete;
    ~SignalConnection() { Reset(); }

    void Reset() {
        if (_token == 0) return;
        if (std::shared_ptr<const Home> home = _signal.lock()) home->disconnect(home->signal, _token);
        _signal.reset();
        _token = 0;
    }

private:
    template <class... Args>
    friend class Signal;

    // Where a signal can be reached while it lives; the signal owns it, connections only watch it.
    struct Home {
        void* signal;
        void (*disconnect)(void* signal, std::uint64_t token);
    };

    SignalConnection(std::weak_ptr<const Home> signal, std::uint64_t token)
        : _signal(std::move(signal)), _token(token) {}

    std::weak_ptr<const Home> _signal;
    std::uint64_t _token = 0;  // 0: no subscription
};

// The N subscriptions one listener keeps, ended together. A copy keeps none, so a component
// that holds them is copied by its plain copy constructor and the copy (a template instance)
// starts unconnected.
template <std::size_t N>
class SignalConnections {
public:
    SignalConnections() = default;
    template <class... Connections>
    requires(sizeof...(Connections) == N && (std::same_as<Connections, SignalConnection> && ...))
        SignalConnections(Connections&&... connections)
        : _connections{std::move(connections)...} {}
    SignalConnections(const SignalConnections&) {}
    SignalConnections(SignalConnections&&) = default;
    SignalConnections& operator=(SignalConnections&&) = default;

    void Reset() {
        for (SignalConnection& connection : _connections) connection.Reset();
    }

private:
    std::array<SignalConnection, N> _connections;
};

template <class... Args>
class Signal {
public:
    Signal() = default;
    // A copy has no listeners: they subscribed to the original (a component copied from a
    // template does not tell the template's listeners anything).
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    template <class L>
    [[nodiscard]] SignalConnection Connect(L* listener, void (L::*method)(Args...)) {
        Entry entry = MakeEntry(listener, method);
        entry.token = ++_lastToken;
        Writable().push_back(entry);
        if (!_home)
            _home = std::make_shared<const SignalConnection::Home>(SignalConnection::Home{this, &Disconnect});
        return SignalConnection(_home, entry.token);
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
    // Takes every listener off; their connections then end nothing.
    void Clear() { _entries.reset(); }

private:
    struct Entry {
        void* listener;
        ObjectId object;  // the listener's, when it is an Object
        alignas(std::max_align_t) unsigned char method[2 * sizeof(void*)];
        void (*invoke)(void* listener, const unsigned char* method, Args... args);
        std::uint64_t token;  // which connection holds it; last, where the alignment left room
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

    static void Disconnect(void* signal, std::uint64_t token) {
        Signal& self = *static_cast<Signal*>(signal);
        if (!self._entries) return;
        const std::vector<Entry>& entries = *self._entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].token == token) {
                auto& list = self.Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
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
    // Made at the first connection and kept for the signal's life, so every connection made
    // from it finds it, or finds it gone.
    std::shared_ptr<const SignalConnection::Home> _home;
    std::uint64_t _lastToken = 0;
};
