#include "frontend/core/SceneSheets.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The Plane mesh's corners (XZ at y 0) land on the rectangle's corners in the node's XY plane,
// and the plane's face turns to the node's back, where a camera looking along it stands.
TEST(SceneSheets, ThePlaneCoversTheVisiblePartOfTheNodesRectangle) {
    const SheetRect leftQuarter{{-0.5f, -0.5f}, {-0.25f, 0.5f}};
    const Mat4 onNode = SheetWorld(Mat4{}, leftQuarter);
    ExpectNear(onNode.TransformPoint({-0.5f, 0, -0.5f}), {-0.5f, -0.5f, 0});
    ExpectNear(onNode.TransformPoint({0.5f, 0, 0.5f}), {-0.25f, 0.5f, 0});
    const Vec3 face = onNode.TransformPoint({0, 1, 0}) - onNode.TransformPoint({0, 0, 0});
    ExpectNear(face, {0, 0, -1});

    // A node turned to lie on the floor (90 degrees about X) and stretched: the sheet lies flat,
    // facing up, as long as the node's X scale.
    const Mat4 floor = Mat4::TRS({2, 0.1f, 3}, Quat::Euler({90, 0, 0}), {4, 0.5f, 1});
    const Mat4 lying = SheetWorld(floor, SheetRect{});
    ExpectNear(lying.TransformPoint({-0.5f, 0, 0}), {0, 0.1f, 3});
    ExpectNear(lying.TransformPoint({0.5f, 0, 0}), {4, 0.1f, 3});
    const Vec3 up = lying.TransformPoint({0, 1, 0}) - lying.TransformPoint({0, 0, 0});
    ExpectNear(up, {0, 1, 0});
}

}  // namespace
}  // namespace frontend
