#pragma once
// A world with a tween system, stepped at 60 frames per second, and a journal of what
// happened in which frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tween.h"

inline constexpr float kFrame = 1.0f / 60.0f;
using Journal = std::vector<std::string>;

inline std::string Stamp(const std::string& what) {
    return "F" + std::to_string(Time::FrameCount()) + ":" + what;
}

// Hosts the routines of a test.
class Host : public Component {};

class TweenTest : public testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    Host& MakeHost() { return Scene::CreateNode("host").AddComponent<Host>(); }

    Journal journal;  // before the world: components write to it until the world is gone
    engine::World world;
    engine::TweenSystem& tweens = world.AddSystem<engine::TweenSystem>();
};

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
