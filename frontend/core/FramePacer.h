#pragma once
// Keeps frames at the target rate without drifting: each frame is due one period after the
// previous one was due, and a frame that comes late starts the count again instead of
// rushing to catch up.

namespace frontend {

class FramePacer {
public:
    // Seconds until the next frame is due; 0 when it is due, or when the rate is 0 (no cap).
    double TimeToWait(double now) const;
    void BeginFrame(double now, int framesPerSecond);

private:
    double _due = 0;
    bool _started = false;
};

}  // namespace frontend
