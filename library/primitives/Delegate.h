#pragma once
// A callback that can be compared, removed and combined with others, so that lists of them
// can be edited by the callbacks themselves:
//
//   Delegate<void()> onOpen(&door, &Door::Open);       // a listener's method
//   Delegate<bool()> ready = &IsReady;                 // a free function
//   Delegate<bool()> both = ready + Delegate<bool()>([&] { return hasKey; });
//
// Two delegates are equal when they call the same parts: the same (listener, method) pair, the
// same function, or copies of the same other callable (a lambda equals only its own copies).
// Calling a combined delegate calls every part in order; the last part's result is the result.

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Serial numbers that tell callables apart.
std::uint64_t NextDelegateSerial();

// A callable other than a function pointer or a delegate, callable as R(Args...).
template <class F, class Self, class R, class... Args>
concept OtherCallable = !std::same_as<std::decay_t<F>, Self> && !std::is_pointer_v<std::decay_t<F>> &&
                        std::is_invocable_r_v<R, F&, Args...>;

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    Delegate(R (*function)(Args...)) {
        if (!function) return;
        Part part{function};
        std::memcpy(part.code.data(), &function, sizeof function);
        _parts.push_back(std::move(part));
    }

    template <class L>
    Delegate(L* listener, R (L::*method)(Args...)) {
        using Method = R (L::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(Code), "member function pointer does not fit");
        Part part{[listener, method](Args... args) -> R {
            return (listener->*method)(std::forward<Args>(args)...);
        }};
        part.object = listener;
        std::memcpy(part.code.data(), &method, sizeof(Method));
        _parts.push_back(std::move(part));
    }

    template <OtherCallable<Delegate, R, Args...> F>
    Delegate(F callable) {
        Part part{std::move(callable)};
        part.serial = NextDelegateSerial();
        _parts.push_back(std::move(part));
    }

    // Whether there is anything to call.
    explicit operator bool() const { return !_parts.empty(); }

    // Calls every part in order. Without parts nothing is called and the result is R{}.
    R operator()(Args... args) const {
        if constexpr (std::is_void_v<R>) {
            for (const Part& p : _parts) p.call(args...);
        } else {
            R result{};
            for (const Part& p : _parts) result = p.call(args...);
            return result;
        }
    }

    // Each part as a delegate of its own, in calling order.
    std::vector<Delegate> InvocationList() const {
        std::vector<Delegate> list;
        list.reserve(_parts.size());
        for (const Part& p : _parts) list.push_back(Delegate(p));
        return list;
    }

    friend Delegate operator+(Delegate a, const Delegate& b) {
        a._parts.insert(a._parts.end(), b._parts.begin(), b._parts.end());
        return a;
    }
    Delegate& operator+=(const Delegate& other) { return *this = std::move(*this) + other; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._parts.size() != b._parts.size()) return false;
        for (std::size_t i = 0; i < a._parts.size(); ++i)
            if (!a._parts[i].SameAs(b._parts[i])) return false;
        return true;
    }

private:
    using Code = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Part {
        std::function<R(Args...)> call;
        const void* object = nullptr;
        Code code{};
        std::uint64_t serial = 0;
        bool SameAs(const Part& o) const {
            return object == o.object && code == o.code && serial == o.serial;
        }
    };
    explicit Delegate(const Part& part) : _parts{part} {}

    std::vector<Part> _parts;
};
