#pragma once
// How a suspending routine tells the engine what it waits for: the awaitables of
// platform/Routine.h note it here and the engine's scheduler takes it the moment the resume
// returns, so a wait costs the routine a few stores and no call. At most one suspension is ever
// pending: every suspension ends the innermost resume, which takes it before anything else runs.

#include <coroutine>
#include <cstdint>

namespace detail {

struct RoutineSuspension {
    enum class Kind : std::uint8_t { kNone, kNextFrame, kEndOfFrame, kPhysicsStep, kSeconds };
    struct Pending {
        std::coroutine_handle<> leaf;  // the coroutine that suspended (a child, or the root itself)
        float seconds;                 // for kSeconds
        Kind kind;
    };
    static inline Pending pending{};  // zero: kNone
    // Whether a stop was asked of the routine being resumed (mirrored from the engine's resume
    // chain), so a child that ends hands control back to its parent only while it may go on.
    static inline bool stopping = false;

    static void Note(Kind kind, std::coroutine_handle<> leaf) noexcept {
        pending.leaf = leaf;
        pending.kind = kind;
    }
    static void NoteSeconds(float seconds, std::coroutine_handle<> leaf) noexcept {
        pending.seconds = seconds;
        Note(Kind::kSeconds, leaf);
    }
};

}  // namespace detail
