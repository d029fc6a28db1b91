/*
 * Serves the game's time queries from the clock of whichever world is current, looked up anew at
 * each call. Only the time scale and the target frame rate can be set here.
 */
#include "engine/core/Clock.h"

#include <algorithm>

#include "engine/core/World.h"
#include "platform/Time.h"

namespace {
engine::Clock& TheClock() {
    return engine::World::Current().GetClock();
}
}  // namespace

float Time::DeltaTime() {
    const engine::Clock& c = TheClock();
    // During a physics step this gives the fixed 0.02 s, so the same movement code fits both
    // loops.
    return c.inPhysicsStep ? engine::Clock::kFixedDeltaTime : c.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return TheClock().unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return TheClock().time;
}
double Time::UnscaledTimeSinceStart() {
    return TheClock().unscaledTime;
}
float Time::TimeScale() {
    return TheClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Takes effect at the next Advance; the deltaTime already computed stays.
    TheClock().timeScale = std::clamp(scale, 0.0f, engine::Clock::kMaxTimeScale);
}
float Time::FixedDeltaTime() {
    return engine::Clock::kFixedDeltaTime;
}
std::uint64_t Time::FrameCount() {
    return TheClock().frame;
}
int Time::TargetFrameRate() {
    return TheClock().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    TheClock().targetFrameRate = framesPerSecond;
}
