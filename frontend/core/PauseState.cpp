/*
 * Keeps the pause reasons as bits and reports only flips between none and some.
 */
#include "frontend/core/PauseState.h"

namespace frontend {

bool PauseState::Set(Reason reason, bool on) {
    const bool was = Paused();
    const int bit = static_cast<int>(reason);
    _reasons = on ? _reasons | bit : _reasons & ~bit;
    return was != Paused();
}

}  // namespace frontend
