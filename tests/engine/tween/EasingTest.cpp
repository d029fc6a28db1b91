// The easing curves: where every curve starts and ends, and known values halfway.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/Easing.h"

namespace {

using engine::Ease;

// Checks the easing curves as plain functions of time: their exact ends, a table of known values,
// and how far the Back curves leave the range from 0 to 1. The tests share no state and can run in
// any order.
TEST(Easing, EveryCurveRunsFromZeroToOne) {
    // Relies on the curves being numbered without gaps and InOutBounce being the last; one added
    // after it would not be tested.
    for (int i = 0; i <= static_cast<int>(EaseCurve::InOutBounce); ++i) {
        const auto curve = static_cast<EaseCurve>(i);
        SCOPED_TRACE(EaseCurveName(curve));
        // Compared exactly, without a tolerance, so a curve may not end a rounding error away from
        // its target.
        EXPECT_EQ(Ease(curve, 0), 0);
        EXPECT_EQ(Ease(curve, 1), 1);
    }
}

struct Midpoint {
    EaseCurve curve;
    // The InOut curves are mostly sampled at 0.25, because at 0.5 a symmetric one gives 0.5
    // whatever its shape. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    float t;
    float expected;
};

// Values worked out by hand from the equations.
const Midpoint kMidpoints[] = {
    {EaseCurve::Unset, 0.5f, 0.75f},  // the default, OutQuad
    {EaseCurve::Linear, 0.3f, 0.3f},
    {EaseCurve::InSine, 0.5f, 0.2928932f},
    {EaseCurve::OutSine, 0.5f, 0.7071068f},
    {EaseCurve::InOutSine, 0.25f, 0.1464466f},
    {EaseCurve::InQuad, 0.5f, 0.25f},
    {EaseCurve::OutQuad, 0.5f, 0.75f},
    {EaseCurve::InOutQuad, 0.25f, 0.125f},
    {EaseCurve::InOutQuad, 0.75f, 0.875f},
    {EaseCurve::InCubic, 0.5f, 0.125f},
    {EaseCurve::OutCubic, 0.5f, 0.875f},
    {EaseCurve::InOutCubic, 0.25f, 0.0625f},
    {EaseCurve::InQuart, 0.5f, 0.0625f},
    {EaseCurve::OutQuart, 0.5f, 0.9375f},
    {EaseCurve::InQuint, 0.5f, 0.03125f},
    {EaseCurve::OutQuint, 0.5f, 0.96875f},
    {EaseCurve::InOutQuint, 0.25f, 0.015625f},
    {EaseCurve::InExpo, 0.5f, 0.03125f},
    {EaseCurve::OutExpo, 0.5f, 0.96875f},
    {EaseCurve::InOutExpo, 0.5f, 0.5f},
    {EaseCurve::InCirc, 0.5f, 0.1339746f},
    {EaseCurve::OutCirc, 0.5f, 0.8660254f},
    {EaseCurve::InOutCirc, 0.25f, 0.0669873f},
    {EaseCurve::InElastic, 0.5f, -0.015625f},
    {EaseCurve::OutElastic, 0.5f, 1.015625f},
    {EaseCurve::InOutElastic, 0.5f, 0.5f},
    {EaseCurve::InBack, 0.5f, -0.0876975f},
    {EaseCurve::OutBack, 0.5f, 1.0876975f},
    {EaseCurve::InOutBack, 0.25f, -0.0996818f},
    {EaseCurve::InBounce, 0.5f, 0.234375f},
    {EaseCurve::OutBounce, 0.5f, 0.765625f},
    {EaseCurve::InOutBounce, 0.25f, 0.1171875f},
};

TEST(Easing, KnownValues) {
    for (const Midpoint& m : kMidpoints) {
        SCOPED_TRACE(std::string(EaseCurveName(m.curve)) + " at " + std::to_string(m.t));
        EXPECT_NEAR(Ease(m.curve, m.t), m.expected, 1e-5);
    }
}

// Back overshoots below 0 on the way in and above 1 on the way out, by the usual tenth.
TEST(Easing, BackOvershoot) {
    // Each starts at the far end of the range, so the first samples replace it.
    float lowest = 1, highest = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        lowest = std::min(lowest, Ease(EaseCurve::InBack, t));
        highest = std::max(highest, Ease(EaseCurve::OutBack, t));
    }
    // InBack is lowest near t = 0.42, so the table's -0.0876975 at 0.5 misses the full depth and a
    // scan is needed.
    EXPECT_NEAR(lowest, -0.1f, 1e-3);
    EXPECT_NEAR(highest, 1.1f, 1e-3);
}

}  // namespace
