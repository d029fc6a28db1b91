/*
 * Keeps pause reasons as bits of one int, so setting one twice changes nothing.
 */
#include "frontend/core/PauseState.h"

namespace frontend {

bool PauseState::Set(Reason reason, bool on) {
    const bool was = Paused();
    const int bit = static_cast<int>(reason);
    _reasons = on ? _reasons | bit : _reasons & ~bit;
    return was != Paused();
}

bool PauseState::SetHidden(bool hidden) {
    // Read before both Set calls, as the second alone would report no change.
    const bool was = Paused();
    Set(Reason::Hidden, hidden);
    if (hidden) Set(Reason::Player, true);
    return was != Paused();
}

bool PauseState::Resume() {
    const bool was = Paused();
    _reasons = 0;
    // With no bits left, the state changed exactly when it was paused before.
    return was;
}

}  // namespace frontend
