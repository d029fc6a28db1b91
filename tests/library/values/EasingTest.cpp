// The easing equations and the easer that drives them.

#include <gtest/gtest.h>

#include <cmath>

#include "library/easing/Easer.h"
#include "library/easing/Easing.h"

namespace {

using Easing::EaseType;

// Checks the easing equations against values worked out by hand, then the two ways of moving along
// them: a stepwise call that changes the caller's time, and the Easer, which keeps its own. The
// tests number the ease types from 0 to 30 and the tables below depend on this count. A new type
// needs a new count and a new row.
constexpr int kTypeCount = 31;

// Relies on the enum values running from 0 without gaps, so that counting reaches every type.
EaseType TypeAt(int i) {
    return static_cast<EaseType>(i);
}

TEST(EasingTest, EveryEquationMapsZeroToZeroAndOneToOne) {
    for (int i = 0; i < kTypeCount; ++i) {
        EXPECT_NEAR(Easing::Interpolate(0.0f, TypeAt(i)), 0.0f, 1e-5f) << "type " << i;
        EXPECT_NEAR(Easing::Interpolate(1.0f, TypeAt(i)), 1.0f, 1e-5f) << "type " << i;
    }
}

TEST(EasingTest, EquationsGiveTheirValuesHalfWayAndAQuarterIn) {
    // Half way alone can't tell the in-out curves apart, as they all give 0.5 there; the quarter
    // value does.
    struct Case {
        EaseType type;
        float quarter, half;
    };
    const float pi = Easing::PI;
    // An in-out curve squeezes its in curve into the first half, so its value at a quarter is half
    // of the in curve's value at 0.5: quadratic gives 0.5 * 0.25 = 0.125. An out curve is the in
    // curve turned round: 1 - 0.75 * 0.75 = 0.4375. The back curves leave the range from 0 to 1,
    // with -0.375 and 1.375 half way.
    const Case cases[] = {
        {EaseType::Linear, 0.25f, 0.5f},
        {EaseType::QuadraticEaseIn, 0.0625f, 0.25f},
        {EaseType::QuadraticEaseOut, 0.4375f, 0.75f},
        {EaseType::QuadraticEaseInOut, 0.125f, 0.5f},
        {EaseType::CubicEaseIn, 0.015625f, 0.125f},
        {EaseType::CubicEaseOut, 0.578125f, 0.875f},
        {EaseType::CubicEaseInOut, 0.0625f, 0.5f},
        {EaseType::QuarticEaseIn, 0.00390625f, 0.0625f},
        {EaseType::QuarticEaseOut, 0.68359375f, 0.9375f},
        {EaseType::QuarticEaseInOut, 0.03125f, 0.5f},
        {EaseType::QuinticEaseIn, 0.0009765625f, 0.03125f},
        {EaseType::QuinticEaseOut, 0.7626953125f, 0.96875f},
        {EaseType::QuinticEaseInOut, 0.015625f, 0.5f},
        {EaseType::SineEaseIn, 1 - std::cos(pi / 8), 1 - std::cos(pi / 4)},
        {EaseType::SineEaseOut, std::sin(pi / 8), std::sin(pi / 4)},
        {EaseType::SineEaseInOut, 0.5f * (1 - std::cos(pi / 4)), 0.5f},
        {EaseType::CircularEaseIn, 1 - std::sqrt(0.9375f), 1 - std::sqrt(0.75f)},
        {EaseType::CircularEaseOut, std::sqrt(0.4375f), std::sqrt(0.75f)},
        {EaseType::CircularEaseInOut, 0.5f * (1 - std::sqrt(0.75f)), 0.5f},
        {EaseType::ExponentialEaseIn, std::pow(2.0f, -7.5f), std::pow(2.0f, -5.0f)},
        {EaseType::ExponentialEaseOut, 1 - std::pow(2.0f, -2.5f), 1 - std::pow(2.0f, -5.0f)},
        {EaseType::ExponentialEaseInOut, 0.5f * std::pow(2.0f, -5.0f), 0.5f},
        {EaseType::ElasticEaseIn, std::sin(13 * pi / 8) * std::pow(2.0f, -7.5f), std::sin(13 * pi / 4) / 32},
        {EaseType::ElasticEaseOut, std::sin(-13 * pi / 2 * 1.25f) * std::pow(2.0f, -2.5f) + 1,
         std::sin(-13 * pi / 2 * 1.5f) / 32 + 1},
        {EaseType::ElasticEaseInOut, 0.5f * std::sin(13 * pi / 4) / 32, 0.5f},
        {EaseType::BackEaseIn, 0.015625f - 0.25f * std::sin(pi / 4), 0.125f - 0.5f},
        {EaseType::BackEaseOut, 1 - (0.421875f - 0.75f * std::sin(0.75f * pi)), 1.375f},
        {EaseType::BackEaseInOut, 0.5f * (0.125f - 0.5f), 0.5f},
        {EaseType::BounceEaseIn, 1 - (12.066482f * 0.5625f - 19.635458f * 0.75f + 8.898061f),
         1 - (9.075f * 0.25f - 9.9f * 0.5f + 3.4f)},
        {EaseType::BounceEaseOut, 121 * 0.0625f / 16, 9.075f * 0.25f - 9.9f * 0.5f + 3.4f},
        {EaseType::BounceEaseInOut, 0.5f * (1 - (9.075f * 0.25f - 9.9f * 0.5f + 3.4f)), 0.5f},
    };
    // Stops the build when the number of rows and the count of types part. It doesn't notice a
    // type listed twice.
    static_assert(std::size(cases) == kTypeCount);
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Interpolate(0.25f, c.type), c.quarter, 1e-5f)
            << "type " << static_cast<int>(c.type);
        EXPECT_NEAR(Easing::Interpolate(0.5f, c.type), c.half, 1e-5f) << "type " << static_cast<int>(c.type);
    }
}

TEST(EasingTest, NamedFunctionsAreTheEquationsOfTheirTypes) {
    EXPECT_EQ(Easing::BackEaseOut(0.3f), Easing::Interpolate(0.3f, EaseType::BackEaseOut));
    EXPECT_EQ(Easing::Linear(0.3f), 0.3f);
}

TEST(EasingTest, UnknownTypeReturnsItsInput) {
    // 99 is outside the known types, and the input comes back as if the curve were linear.
    EXPECT_EQ(Easing::Interpolate(0.3f, static_cast<EaseType>(99)), 0.3f);
}

TEST(EasingTest, StepwiseInterpolationWalksTheTimeAndStaysInsideZeroToOne) {
    float time = 0.5f;
    // The time moves by 0.5 / 2 = 0.25, from 0.5 to 0.75, and the curve is applied to the new
    // time: 0.75 squared is 0.5625. The time is passed by reference, so the caller's variable
    // moves along.
    EXPECT_FLOAT_EQ(Easing::Interpolate(time, 2.0f, 0.5f, false, EaseType::QuadraticEaseIn), 0.5625f);
    EXPECT_FLOAT_EQ(time, 0.75f);
    // Backwards, the time goes 0.5, 0.25, 0 and is then held at 0 for the last two calls. These
    // fractions are exact in binary, so the checks can ask for equality.
    for (int i = 0; i < 5; ++i) (void)Easing::Interpolate(time, 2.0f, 0.5f, true, EaseType::Linear);
    EXPECT_EQ(time, 0.0f);
    EXPECT_EQ(Easing::Interpolate(time, 2.0f, 0.5f, true, EaseType::Linear), 0.0f);
    EXPECT_EQ(time, 0.0f);
}

TEST(EaserTest, ReachesTheEndAfterItsDurationAndSaysSoOnTheLastUpdate) {
    Easer easer;
    // With a duration of 2, a step of 0.5 is a quarter of the way, so the fourth update arrives at
    // 1.
    easer.SetDuration(2);
    EXPECT_TRUE(easer.Update(0.5f));
    EXPECT_TRUE(easer.Update(0.5f));
    EXPECT_TRUE(easer.Update(0.5f));
    EXPECT_FLOAT_EQ(easer.InterpolatedValue(), 0.75f);
    // The update that reaches the end already returns false. A loop that runs while Update is true
    // must still apply the final value after it.
    EXPECT_FALSE(easer.Update(0.5f));
    EXPECT_EQ(easer.Time(), 1.0f);
    // Further updates are harmless: the time is held at 1 and the answer stays false.
    EXPECT_FALSE(easer.Update(0.5f));
    EXPECT_EQ(easer.Time(), 1.0f);
}

TEST(EaserTest, StartsWithOneSecondLinearAndResetsToZero) {
    Easer easer;
    EXPECT_EQ(easer.Duration(), 1.0f);
    EXPECT_EQ(easer.EaseType(), EaseType::Linear);
    easer.SetEaseType(EaseType::QuadraticEaseIn);
    EXPECT_TRUE(easer.Update(0.5f));
    // Half of the default second has passed, and 0.5 squared is 0.25, so the new type applies from
    // the next update.
    EXPECT_FLOAT_EQ(easer.InterpolatedValue(), 0.25f);
    easer.Reset();
    EXPECT_EQ(easer.Time(), 0.0f);
    // Reset clears the eased value along with the time, so a reader doesn't see the old 0.25
    // before the next update.
    EXPECT_EQ(easer.InterpolatedValue(), 0.0f);
}

}  // namespace
