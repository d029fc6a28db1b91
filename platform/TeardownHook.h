#pragma once
// Static caches of the game (singleton caches, signals, the wait cache, the wallet's amount)
// register a reset here; a world calls every reset when it is torn down, so nothing of one
// world is seen by the next one in the same process.
//
//   static TeardownHook resetWaits{[] { waits.clear(); }};

namespace detail {
struct TeardownHooks;
}

class TeardownHook {
public:
    using Reset = void (*)();
    explicit TeardownHook(Reset reset);
    TeardownHook(const TeardownHook&) = delete;
    TeardownHook& operator=(const TeardownHook&) = delete;

private:
    // The engine's list of every hook, which the world runs at its teardown.
    friend struct detail::TeardownHooks;
    Reset _reset;
    TeardownHook* _next = nullptr;
};
