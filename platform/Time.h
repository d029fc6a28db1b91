#pragma once
// The frame clock. Scaled time drives the game (routines' timed waits, tweens, physics);
// unscaled time is for what must not slow down with the time scale (the debug overlay).

#include <cstdint>

namespace Time {
// Seconds since the previous frame, scaled; inside a physics step, the fixed step.
float DeltaTime();
float UnscaledDeltaTime();
// Seconds of scaled and of unscaled time since the world began.
double TimeSinceStart();
double UnscaledTimeSinceStart();
float TimeScale();
// [Limit: 0 to 10] 0 stops scaled time, physics and tweens; 1 is real time; values outside
// the range are clamped to it.
void SetTimeScale(float scale);
// The physics step: 0.02 s of scaled time.
float FixedDeltaTime();
// Frames stepped since the world began; the first frame is 1.
std::uint64_t FrameCount();
// The frame rate the frame loop is capped at; the game asks for 60.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
}  // namespace Time
