// Ranges: interpolation, random picks, clamping and range tests.

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/World.h"
#include "library/values/FloatRange.h"
#include "library/values/IntRange.h"
#include "library/values/Vector2Range.h"
#include "library/values/Vector3Range.h"
#include "platform/Random.h"

namespace {

// Pins down how the four range types behave at their edges: times outside 0 to 1, rounding,
// extreme bounds, inverted bounds and values lying exactly on a bound. Get with a time
// interpolates, while Get without one draws from the world's random source, so tests that draw
// need a live world.
TEST(RangeTest, IntRangeTruncatesAndNeverDrawsItsMaximum) {
    engine::World world;
    IntRange range(0, 10);
    EXPECT_EQ(range.Get(0.99f), 9);
    EXPECT_EQ(range.Get(0.7f), 7);  // 10 * 0.7f rounds up to 7 in single precision
    EXPECT_EQ(range.Get(1.0f), 10);
    // The value is -5.5, which truncation makes -5; rounding down would give -6.
    EXPECT_EQ(IntRange(0, -10).Get(0.55f), -5);  // toward zero
    std::set<int> drawn;
    for (int i = 0; i < 1000; ++i) drawn.insert(range.Get());
    // A thousand draws over ten values leave practically no chance of one not turning up, so ten
    // distinct values with 9 on top means 0 to 9.
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_EQ(*drawn.rbegin(), 9);
}

TEST(RangeTest, InterpolationClampsItsTime) {
    FloatRange range(2, 4);
    EXPECT_EQ(range.Get(2.0f), 4.0f);
    EXPECT_EQ(range.Get(-1.0f), 2.0f);
    EXPECT_EQ(range.Get(0.5f), 3.0f);
    // A time of NaN counts as 0. A plain std::clamp would let it through, since comparisons with
    // NaN are false.
    EXPECT_EQ(range.Get(std::nanf("")), 2.0f);
    EXPECT_EQ(Vector2Range({0, 10}, {10, 20}).Get(3.0f), (Vec2{10, 20}));
    EXPECT_EQ(Vector3Range({0, 0, 0}, {2, 4, 8}).Get(0.25f), (Vec3{0.5f, 1, 2}));
}

TEST(RangeTest, HugeIntRangesSaturateInsteadOfOverflowing) {
    const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The width, 2^32 - 1, does not fit an int, and the maximum as a float rounds up to 2^31,
    // which cannot be converted back.
    EXPECT_EQ(IntRange(kMin, kMax).Get(1.0f), kMax);
    EXPECT_EQ(IntRange(kMin, kMax).Get(0.0f), kMin);
}

TEST(RangeTest, RandomFloatsStayInsideTheirBoundsDrawnXThenYThenZ) {
    float x, y, z;
    {
        // This world must be gone before the next one starts with the same seed and repeats the
        // sequence. The draws are separate statements because their order is what is compared.
        engine::World replay({.seed = 4});
        x = Random::Range(0.0f, 1.0f);
        y = Random::Range(10.0f, 20.0f);
        z = Random::Range(-5.0f, -4.0f);
    }
    engine::World world({.seed = 4});
    EXPECT_EQ(Vector3Range({0, 10, -5}, {1, 20, -4}).Get(), (Vec3{x, y, z}));
    FloatRange range(1, 2);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(range.IsInRangeInclusive(range.Get()));
}

TEST(RangeTest, ClampingByValueAndInPlace) {
    IntRange ints(0, 10);
    EXPECT_EQ(ints.Clamp(-3), 0);
    EXPECT_EQ(ints.Clamp(13), 10);
    int health = 12;
    // The pointer form writes the result back; the value form above leaves its argument alone.
    ints.Clamp(&health);
    EXPECT_EQ(health, 10);

    Vector2Range area({0, 0}, {1, 1});
    Vec2 point{-1, 0.5f};
    area.Clamp(&point);
    EXPECT_EQ(point, (Vec2{0, 0.5f}));
    EXPECT_EQ(Vector3Range({0, 0, 0}, {1, 1, 1}).Clamp({2, -2, 0.5f}), (Vec3{1, 0, 0.5f}));
    EXPECT_EQ(FloatRange(0, 1).Clamp(0.5f), 0.5f);
}

TEST(RangeTest, InvertedRangeClampsToOneOfItsBounds) {
    FloatRange inverted(5, 1);
    // The lower bound is tested first: 3 is below 5 and gives 5, while 7 is not below 5 but is
    // above 1 and gives 1.
    EXPECT_EQ(inverted.Clamp(3.0f), 5.0f);
    EXPECT_EQ(inverted.Clamp(7.0f), 1.0f);
}

TEST(RangeTest, ExclusiveAndInclusiveTests) {
    struct Case {
        Vec2 value;
        bool exclusive, inclusive;
    };
    Vector2Range range({0, 0}, {1, 1});
    // One component on a bound is enough to fail the exclusive test, and one outside fails both.
    for (Case c : {Case{{0.5f, 0.5f}, true, true}, Case{{0, 0.5f}, false, true}, Case{{0.5f, 1}, false, true},
                   Case{{1.5f, 0.5f}, false, false}}) {
        EXPECT_EQ(range.IsInRangeExclusive(c.value), c.exclusive) << c.value.x << ", " << c.value.y;
        EXPECT_EQ(range.IsInRangeInclusive(c.value), c.inclusive) << c.value.x << ", " << c.value.y;
    }
    EXPECT_FALSE(IntRange(0, 10).IsInRangeExclusive(10));
    EXPECT_TRUE(IntRange(0, 10).IsInRangeInclusive(10));
    EXPECT_FALSE(Vector3Range({0, 0, 0}, {1, 1, 1}).IsInRangeExclusive({0.5f, 0.5f, 1}));
    EXPECT_FALSE(FloatRange(0, 1).IsInRangeExclusive(0));
}

}  // namespace
