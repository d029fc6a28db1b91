// Number, vector and direction helpers and the circular layout.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/World.h"
#include "library/extensions/MathExtensions.h"
#include "library/extensions/MathUtils.h"
#include "library/extensions/Vector3Extensions.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace {

// Checks the numeric helpers at their edges, the points of the circular layout, and the direction,
// rotation and jitter helpers for vectors. Expected values are mostly worked out by hand; the
// layout test uses this constant, degrees per radian, to turn its angles into radians. The jitter
// test instead replays the random source in a first world and compares the helper's result in a
// second one with the same seed.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathExtensionsTest, SafeDivide) {
    struct Case {
        int a, b, fallback, expected;
    };
    const int kMin = std::numeric_limits<int>::min();
    // Integer division drops the fraction towards zero, so -7 / 2 is -3. The smallest int divided
    // by -1 would be one more than the largest int, so the fallback 9 is expected there as for a
    // zero divisor.
    for (Case c : {Case{1, 0, 7, 7}, Case{7, 2, 0, 3}, Case{-7, 2, 0, -3}, Case{7, -2, 0, -3},
                   Case{kMin, -1, 9, 9}, Case{kMin, 1, 9, kMin}})
        EXPECT_EQ(MathExtensions::SafeDivide(c.a, c.b, c.fallback), c.expected) << c.a << " / " << c.b;
    EXPECT_EQ(MathExtensions::SafeDivide(1.0f, 0.0f, 7.0f), 7.0f);
    // Negative zero compares equal to zero, so it takes the fallback too.
    EXPECT_EQ(MathExtensions::SafeDivide(1.0f, -0.0f, 7.0f), 7.0f);
    EXPECT_EQ(MathExtensions::SafeDivide(7.0f, 2.0f, 0.0f), 3.5f);
}

TEST(MathExtensionsTest, Clamp01ReadsNotANumberAsZero) {
    EXPECT_EQ(MathExtensions::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(MathExtensions::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(MathExtensions::Clamp01(3.0f), 1.0f);
    // NaN compares false with both bounds, so a clamp made of plain comparisons could let it
    // through.
    EXPECT_EQ(MathExtensions::Clamp01(std::nanf("")), 0.0f);
    EXPECT_EQ(MathExtensions::Clamp01(INFINITY), 1.0f);
}

TEST(MathUtilsTest, FourPositionsOfStepOneLieAtMinus45DegreesAndEvery90After) {
    std::vector<Vec3> positions = MathUtils::GetCircularPositions({}, 4, 1.0f, 1);
    ASSERT_EQ(positions.size(), 4u);
    // The first point lies half a gap from the x axis, 360 / 4 / 2 = 45 degrees, and the others
    // follow in the same negative direction.
    const float expectedDegrees[] = {-45, -135, -225, -315};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vec3 p = positions[i];
        EXPECT_NEAR(p.Magnitude(), 2.0f, 1e-5f);
        EXPECT_NEAR(p.y, 0.0f, 1e-6f);
        float radians = expectedDegrees[i] / kDegrees;
        ExpectNear(p, {2 * std::cos(radians), 0, 2 * std::sin(radians)});
    }
}

TEST(MathUtilsTest, CircleRadiusAndCountGrowWithTheStepAroundTheStart) {
    Vec3 start{1, 2, 3};
    std::vector<Vec3> positions = MathUtils::GetCircularPositions(start, 3, 0.5f, 2);
    // Three per step at step 2 make 6 points. The radius 2 * 0.5 * 2 = 2 follows the same rule as
    // 2 * 1 * 1 = 2 in the test above.
    ASSERT_EQ(positions.size(), 6u);
    for (Vec3 p : positions) {
        EXPECT_NEAR(Distance(p, start), 2.0f, 1e-5f);
        EXPECT_NEAR(p.y, 2.0f, 1e-6f);
    }
}

TEST(MathUtilsTest, NoPositionsWithoutAPositiveCount) {
    EXPECT_TRUE(MathUtils::GetCircularPositions({}, 0, 1.0f, 1).empty());
    EXPECT_TRUE(MathUtils::GetCircularPositions({}, 4, 1.0f, -1).empty());
    // The product counts, not the signs: -2 * -3 = 6 points.
    EXPECT_TRUE(MathUtils::GetCircularPositions({}, -2, 1.0f, -3).size() == 6u);
}

TEST(MathUtilsTest, DirectionAndLookAt) {
    ExpectNear(MathUtils::GetDirection({3, 4, 0}, {0, 0, 0}, false), {0.6f, 0.8f, 0});
    // With the flag set, y is dropped before normalising: (3, 0, 4) has length 5, which gives 0.6
    // and 0.8.
    ExpectNear(MathUtils::GetDirection({3, 4, 4}, {0, 0, 0}, true), {0.6f, 0, 0.8f});
    // Equal points have no direction, and the zero vector is expected in place of a division by
    // zero length.
    ExpectNear(MathUtils::GetDirection({1, 1, 1}, {1, 1, 1}, false), {});
    Quat look = MathUtils::LookAt({0, 5, -2}, {0, 5, 0}, true);
    ExpectNear(look * Vec3::Forward(), {0, 0, -1});
    ExpectNear(look * Vec3::Up(), Vec3::Up());
}

TEST(Vector3ExtensionsTest, RotationOnlyBetweenLocalAndWorld) {
    engine::World world;
    SceneNode& parent = Scene::CreateNode("parent");
    parent.SetLocalRotation(Quat::Euler({0, 90, 0}));
    parent.SetLocalScale({5, 5, 5});
    SceneNode& node = Scene::CreateNode("node", &parent);
    // The offset and the parent's scale of 5 would show in the results if they were applied. The
    // quarter turn about y alone takes +z to +x.
    node.SetLocalPosition({10, 0, 0});
    ExpectNear(Vector3Extensions::LocalToWorld({0, 0, 1}, node), {1, 0, 0});
    ExpectNear(Vector3Extensions::WorldToLocal({1, 0, 0}, node), {0, 0, 1});
}

TEST(Vector3ExtensionsTest, JitterScalesEachCoordinateByItsOwnDrawInOrderXYZ) {
    float rx, ry, rz;
    {
        // The replay ends with its block so that the next world can start the same sequence. The
        // three draws must stay in this order, as each one consumes the next number.
        engine::World replay({.seed = 9});
        rx = Random::Range(-0.1f, 0.1f);
        ry = Random::Range(-0.2f, 0.2f);
        rz = Random::Range(-0.3f, 0.3f);
    }
    engine::World world({.seed = 9});
    Vec3 jittered = Vector3Extensions::JitterVector({1, 2, 3}, 0.1f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(jittered.x, 1 + 1 * rx);
    EXPECT_FLOAT_EQ(jittered.y, 2 + 2 * ry);
    EXPECT_FLOAT_EQ(jittered.z, 3 + 3 * rz);
    // The jitter is a share of the coordinate, so zero stays zero whatever is drawn.
    EXPECT_EQ(Vector3Extensions::JitterVector({0, 0, 0}, 1, 1, 1), Vec3{});
}

TEST(Vector3ExtensionsTest, NotANumberBecomesZero) {
    Vec3 safe = Vector3Extensions::GetNaNSafeVector3({std::nanf(""), 2, INFINITY});
    EXPECT_EQ(safe.x, 0.0f);
    EXPECT_EQ(safe.y, 2.0f);
    // Infinity is not NaN and passes through.
    EXPECT_EQ(safe.z, INFINITY);
}

}  // namespace
