#pragma once
// Stepping a test world by whole frames of 1/60 s: a number of frames, a length of game time,
// or until a condition holds.

#include <functional>

#include "engine/core/World.h"

namespace frame_steps {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void Step(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
}
inline void Run(engine::World& world, float seconds) {
    Step(world, static_cast<int>(seconds / kFrame + 0.5f));
}
// Steps until `done` holds or the time is up; returns whether it held.
inline bool RunUntil(engine::World& world, float seconds, const std::function<bool()>& done) {
    for (float t = 0; t < seconds; t += kFrame) {
        world.Step(kFrame);
        if (done()) return true;
    }
    return false;
}

}  // namespace frame_steps
