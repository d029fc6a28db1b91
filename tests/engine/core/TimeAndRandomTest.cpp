// The clock's scaled and unscaled time, and the seeded random source.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {

// Measures the clock by its effects: PhysicsCounter counts the fixed steps a world runs, and the
// tests compare that count with the frame lengths fed to Step. Time and Random are reached through
// static calls, so a world must be alive when they are used, and a new world starts both afresh.
// The random tests depend on this to replay a sequence from its seed.
class PhysicsCounter : public engine::WorldSystem {
public:
    void PhysicsStep(float) override { ++steps; }
    int steps = 0;
};

TEST(TimeTest, TimeScaleZeroStopsGameTimeAndPhysicsButNotUnscaledTime) {
    engine::World world;
    auto& physics = world.AddSystem<PhysicsCounter>();
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_EQ(physics.steps, 0);
    EXPECT_NEAR(Time::UnscaledTimeSinceStart(), 1.0, 1e-5);
    Time::SetTimeScale(2);
    // Sixty frames of 1/60 s at scale 2 add 2 s of game time to the zero gathered so far.
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
    EXPECT_NEAR(Time::TimeSinceStart(), 2.0, 1e-5);
    EXPECT_EQ(physics.steps, 100);  // 2 s of game time in 0.02 s steps
}

TEST(TimeTest, AFrameOwingMoreStepsThanTheCapDropsTheRestAndSaysSoOnce) {
    engine::LogCapture log;
    engine::World world;
    auto& physics = world.AddSystem<PhysicsCounter>();
    world.Step(2.0f);  // 100 steps due
    EXPECT_EQ(physics.steps, engine::World::kMaxPhysicsStepsPerFrame);
    // Of 100 steps due 64 run, so 36 * 0.02 = 0.72 s is lost, the figure the log message gives.
    EXPECT_NEAR(world.DroppedPhysicsSeconds(), 2.0 - 64 * 0.02, 1e-5);
    EXPECT_EQ(world.FramesDroppingPhysics(), 1u);
    world.Step(3.0f);  // 150 due
    // The total accumulates: 86 more steps are lost, 1.72 s, making 2.44 s.
    EXPECT_NEAR(world.DroppedPhysicsSeconds(), 5.0 - 128 * 0.02, 1e-5);
    EXPECT_EQ(world.FramesDroppingPhysics(), 2u);
    // Two frames dropped time, but one message was logged, for the first.
    ASSERT_EQ(log.Infos().size(), 1u);
    EXPECT_TRUE(log.HasInfo(
        "Physics fell behind: 0.720 s of game time dropped in frame 1 (more than 64 steps were due)"))
        << log.Infos()[0];
    world.Step(0.5f);  // 25 due: caught up, nothing more dropped
    EXPECT_EQ(physics.steps, 64 * 2 + 25);
    EXPECT_EQ(world.FramesDroppingPhysics(), 2u);
}

TEST(TimeTest, ExactlyTheCapIsNotADrop) {
    engine::World world;
    auto& physics = world.AddSystem<PhysicsCounter>();
    // 1.28 s owes 64 steps, the most a frame may run without dropping.
    world.Step(64 * 0.02f);
    EXPECT_EQ(physics.steps, 64);
    EXPECT_EQ(world.FramesDroppingPhysics(), 0u);
}

TEST(TimeTest, FramesOfTheHeadlessLengthNeverDropPhysicsTimeEvenAtTheHighestTimeScale) {
    engine::World world;
    auto& physics = world.AddSystem<PhysicsCounter>();
    Time::SetTimeScale(1000);
    EXPECT_EQ(Time::TimeScale(), engine::Clock::kMaxTimeScale) << "the scale is clamped";
    for (int i = 0; i < 600; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(world.FramesDroppingPhysics(), 0u);
    EXPECT_EQ(world.DroppedPhysicsSeconds(), 0.0);
    // 600 frames are 10 s, times the clamped scale of 10, over 0.02 s: 5000 steps. Each frame owes
    // about 8.3, well under 64. The tolerance of one step covers rounding in the accumulated time.
    EXPECT_NEAR(physics.steps, 10 * 10 / 0.02, 1);
}

TEST(TimeTest, EachWorldStartsItsOwnClock) {
    {
        engine::World first;
        first.Step(0.5f);
    }
    engine::World second;
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::TimeSinceStart(), 0.0);
}

std::vector<int> Draw(std::uint64_t seed) {
    // A fresh world for each call puts the generator back at the start of the seed's sequence.
    engine::World world({.seed = seed});
    std::vector<int> out;
    for (int i = 0; i < 16; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    EXPECT_EQ(Draw(7), Draw(7));
    EXPECT_NE(Draw(7), Draw(8));
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(3, 6);
        // The upper bound is exclusive: 3, 4 and 5 can come up, 6 cannot.
        EXPECT_TRUE(v >= 3 && v < 6) << v;
        EXPECT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its start";
    EXPECT_EQ(Random::Range(5, 2), 5);
}

}  // namespace
