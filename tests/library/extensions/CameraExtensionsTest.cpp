// Where a screen point's ray meets a plane, ahead, behind or never.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "library/extensions/CameraExtensions.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace {

namespace CE = CameraExtensions;

// Casts rays from screen points through a camera and checks where they meet a plane. The fixture
// sets the camera on the z axis, so the ray through the centre of the screen runs along that axis
// and the expected points can be read off directly. The plane is given either as a constant z or
// as two vectors.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraExtensionsTest : public testing::Test {
protected:
    CameraExtensionsTest() { camera.Node().SetPosition({0, 0, -10}); }

    static float Width() { return static_cast<float>(Screen::Width()); }
    static Vec2 Centre() { return {Width() / 2, static_cast<float>(Screen::Height()) / 2}; }

    engine::World world;
    // Members are built in declaration order, so the world already exists when this node is
    // created.
    Camera& camera = Scene::CreateNode("camera").AddComponent<Camera>();
};

TEST_F(CameraExtensionsTest, MeetsAPlaneOfConstantZAheadOrBehind) {
    ExpectNear(CE::GetWorldPositionOnPlane(camera, Centre(), 0.0f), {0, 0, 0});
    ExpectNear(CE::GetWorldPositionOnPlane(camera, Centre(), 5.0f), {0, 0, 5});
    // The camera stands at -10, so this plane lies 10 units behind it and the ray is followed
    // backwards.
    ExpectNear(CE::GetWorldPositionOnPlane(camera, Centre(), -20.0f), {0, 0, -20});
}

TEST_F(CameraExtensionsTest, APointOffCentreLandsOffTheAxis) {
    Vec3 p = CE::GetWorldPositionOnPlane(camera, {Width(), Centre().y}, 0.0f);
    EXPECT_GT(p.x, 0);
    EXPECT_NEAR(p.z, 0, 1e-3f);
    // Projecting the point again gives back the same pixel, with depth 0 - (-10) = 10.
    ExpectNear(camera.WorldToScreenPoint(p), {Width(), Centre().y, 10});
}

TEST_F(CameraExtensionsTest, ARayAlongThePlaneGivesItsOrigin) {
    Ray ray = camera.ScreenPointToRay(Centre());
    // The centre ray has no x component, so it runs alongside this plane and has no meeting point.
    ExpectNear(CE::GetWorldPositionOnPlane(camera, Centre(), {1, 0, 0}, {5, 0, 0}), ray.origin);
    ExpectNear(CE::GetWorldPositionOnPlane(camera, Centre(), {0, 1, 0}, {0, -3, 0}), ray.origin);
}

}  // namespace
