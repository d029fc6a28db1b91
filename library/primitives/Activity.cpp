/*
 * Runs the parameterless activity, asking the approvers for the Try calls only.
 */
#include "library/primitives/Activity.h"

void Activity<void>::ForceStart(bool bypassState) {
    if (IsActive() && !bypassState) return;
    // With the bypass a running activity starts again without a Stop in between.
    Start();
}

bool Activity<void>::TryStart(bool bypassState) {
    if (IsActive() && !bypassState) return false;
    if (_startTryers.empty()) {
        WarnNoStartTryer();
        return false;
    }
    if (!Approve(_startTryers)) return false;
    Start();
    return true;
}

bool Activity<void>::TryStop() {
    if (!IsActive() || _stopTryers.empty() || !Approve(_stopTryers)) return false;
    Stop();
    return true;
}
