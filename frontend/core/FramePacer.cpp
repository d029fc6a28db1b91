/*
 * Schedules frames: BeginFrame sets the next due time and TimeToWait reads it.
 */
#include "frontend/core/FramePacer.h"

namespace frontend {

double FramePacer::TimeToWait(double now) const {
    return _started && _due > now ? _due - now : 0.0;
}

void FramePacer::BeginFrame(double now, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        _started = false;
        return;
    }
    double period = 1.0 / framesPerSecond;
    // With a period of 0.02, a frame due at 1.00 but begun at 1.03 makes the next due at 1.05.
    _due = _started && now - _due < period ? _due + period : now + period;
    _started = true;
}

}  // namespace frontend
