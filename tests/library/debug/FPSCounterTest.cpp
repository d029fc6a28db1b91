// The frame-time label: smoothing, colour and text.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "library/debug/FPSCounter.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {

// Steps the world with fixed frame times and checks the counter's smoothed time, its two-line text
// and its colour. The smoothed time starts at 0 and closes a tenth of the remaining gap each
// frame, so the rate tests run many frames before they compare. The text is derived from the
// smoothed value, not from the latest frame.
struct FrameCase {
    float frameTime;
    ColorRGBA color;
    const char* text;
};

class FPSCounterTest : public testing::Test {
protected:
    FPSCounterTest() {
        counter.fpsText = &label;
        counter.levelNameText = &levelName;
    }

    engine::World world;
    TextLabel& label = Scene::CreateNode("fps").AddComponent<TextLabel>();
    TextLabel& levelName = Scene::CreateNode("level").AddComponent<TextLabel>();
    FPSCounter& counter = Scene::CreateNode("counter").AddComponent<FPSCounter>();
};

class FPSCounterRateTest : public FPSCounterTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(FPSCounterRateTest, ASteadyFrameRateSettlesOnItsTextAndColour) {
    const FrameCase& c = GetParam();
    Time::SetTimeScale(0.25f);  // the counter reads unscaled time
    // Each step leaves nine tenths of the gap, and 0.9 to the power of 400 is about 5e-19, so only
    // float rounding remains. At a time scale of 0.25, scaled time would settle at a quarter of
    // the expected value.
    for (int i = 0; i < 400; ++i) world.Step(c.frameTime);
    EXPECT_NEAR(counter.DeltaTime(), c.frameTime, 1e-6f);
    EXPECT_EQ(label.Text(), c.text);
    EXPECT_EQ(label.Color(), c.color);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FPSCounterRateTest,
                         testing::Values(FrameCase{0.02f, FPSCounter::GreenColor, "MS: 20.0\nFPS:  50"},
                                         FrameCase{1.0f / 30, FPSCounter::OrangeColor, "MS: 33.3\nFPS:  30"},
                                         FrameCase{0.05f, FPSCounter::RedColor, "MS: 50.0\nFPS:  20"},
                                         FrameCase{1.0f / 60, FPSCounter::GreenColor, "MS: 16.7\nFPS:  60"}));

// From 0 the first step gives 0.1 * 0.1 = 0.01, shown as 10 ms and 100 FPS. The second adds a
// tenth of the remaining 0.09 and gives 0.019.
TEST_F(FPSCounterTest, EachFrameMovesATenthOfTheWayToTheFrameTime) {
    world.Step(0.1f);
    EXPECT_NEAR(counter.DeltaTime(), 0.01f, 1e-7f);
    EXPECT_EQ(label.Text(), "MS: 10.0\nFPS:  100");
    world.Step(0.1f);
    EXPECT_NEAR(counter.DeltaTime(), 0.019f, 1e-7f);
}

TEST_F(FPSCounterTest, ShowsTheLevelName) {
    counter.UpdateLevelText("Warehouse 4");
    EXPECT_EQ(levelName.Text(), "Warehouse 4");
    counter.UpdateLevelText({});
    EXPECT_EQ(levelName.Text(), "");
}

TEST(FPSCounterUnwiredTest, RunsWithoutLabels) {
    engine::World world;
    FPSCounter& counter = Scene::CreateNode("counter").AddComponent<FPSCounter>();
    world.Step(0.02f);
    counter.UpdateLevelText("x");
    // The smoothing has to go on even with no label to show it.
    EXPECT_GT(counter.DeltaTime(), 0);
}

}  // namespace
