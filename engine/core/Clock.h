#pragma once
// Scaled and unscaled time of one world.

#include <cstdint>

namespace engine {

struct Clock {
    // Seconds of scaled time per physics step.
    static constexpr float kFixedDeltaTime = 0.02f;
    // Faster than this the game is no longer watchable, and frames of ordinary length would
    // start to owe more physics steps than a frame may take.
    static constexpr float kMaxTimeScale = 10.0f;

    // Scaled time is what the game runs on; unscaled time keeps going when the scale is 0.
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double physicsAccumulator = 0;
    bool inPhysicsStep = false;
    std::uint64_t frame = 0;
    int targetFrameRate = 60;

    void Advance(float dt) {
        ++frame;
        unscaledDeltaTime = dt;
        unscaledTime += dt;
        deltaTime = dt * timeScale;
        time += deltaTime;
    }
};

}  // namespace engine
