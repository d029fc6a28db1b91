#pragma once
// Every TeardownHook of the process, in registration order. A world runs them all at the end
// of its teardown; game code only registers them.

class TeardownHook;

namespace detail {

struct TeardownHooks {
    static void Add(TeardownHook& hook);
    static void RunAll();
};

}  // namespace detail
