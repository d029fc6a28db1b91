#pragma once
// For engine services that make routines wait on their own events (a tween's completion): the
// service's awaitable parks the routine that awaits it, and the routine sleeps, on no wait list,
// until the service unparks it, which resumes it at once.

#include <coroutine>
#include <cstdint>

namespace engine {

struct ParkedRoutine {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    // Parks the routine being resumed; `leaf` is the coroutine that suspended in it.
    static ParkedRoutine Park(std::coroutine_handle<> leaf);
    // Resumes the routine if it is still parked; a stopped routine is left alone.
    void Unpark() const;
};

}  // namespace engine
