#pragma once
// Static caches of the game (singleton caches, signals, the wait cache, the wallet's amount)
// register a reset here; a world calls every reset when it is torn down, so nothing of one
// world is seen by the next one in the same process.
//
//   static TeardownHook resetWaits{[] { waits.clear(); }};

class TeardownHook {
public:
    using Reset = void (*)();
    explicit TeardownHook(Reset reset);
    TeardownHook(const TeardownHook&) = delete;
    TeardownHook& operator=(const TeardownHook&) = delete;

    // Called by the world at its teardown; resets run in registration order.
    static void RunAll();

private:
    Reset _reset;
    TeardownHook* _next;
};
