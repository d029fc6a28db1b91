// The camera: main camera lookup, axes, and world points to screen points and back.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/camera/ScreenSize.h"
#include "engine/core/World.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace {

// Checks the camera's projection against numbers worked out by hand, against its own inverse and
// against its matrices, and then the rules by which Camera::Main() chooses. Each test makes a
// World before it touches the scene or the screen, and builds its cameras through MakeCamera.
// Screen points hold pixels from the bottom left corner in x and y, and the depth in front of the
// camera in z. ExpectNear compares component by component, with a tolerance that suits the unit:
// pixels, world units or the parts of a direction.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The Euler angles are in degrees. A null tag leaves the new node's tag as it was created, which
// is how the untagged cameras are made.
Camera& MakeCamera(std::string name, Vec3 position, Vec3 euler, const char* tag = nullptr) {
    SceneNode& node = Scene::CreateNode(std::move(name));
    node.SetPosition(position);
    node.SetRotation(Quat::Euler(euler));
    if (tag) node.SetTag(tag);
    return node.AddComponent<Camera>();
}

TEST(Camera, DefaultScreenIsThePortraitReference) {
    engine::World world;
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
}

struct ScreenCase {
    int width, height;
};

class CameraRoundTrip : public testing::TestWithParam<ScreenCase> {};

TEST_P(CameraRoundTrip, WorldPointComesBackFromItsScreenPoint) {
    engine::World world;
    engine::SetScreenSize(GetParam().width, GetParam().height);
    Camera& camera = MakeCamera("camera", {0, 10, -8}, {50, 20, 0});
    camera.fieldOfView = 40;
    const Vec3 points[] = {{0, 0, 0}, {3, 0, 4}, {-6, 1.5f, 2}, {10, -2, 30}, {0.25f, 8, -3}};
    for (Vec3 p : points) {
        // The z of the result is a depth, not a pixel. ScreenToWorldPoint needs it, since a pixel
        // alone stands for a whole line of world points.
        Vec3 screen = camera.WorldToScreenPoint(p);
        EXPECT_GT(screen.z, 0) << "in front of the camera";
        ExpectNear(camera.ScreenToWorldPoint(screen), p, 1e-3f);
    }
}

// Two portrait sizes with the same 9:16 aspect, and a landscape one in which the width is the
// longer side.
INSTANTIATE_TEST_SUITE_P(Screens, CameraRoundTrip,
                         testing::Values(ScreenCase{1080, 1920}, ScreenCase{540, 960},
                                         ScreenCase{1920, 1080}));

TEST(Camera, ProjectsTheViewOntoTheWholeScreen) {
    engine::World world;
    Camera& camera = MakeCamera("camera", {1, 2, 3}, {0, 0, 0});
    camera.fieldOfView = 90;  // the top edge of the view rises one unit per unit of depth
    // Width over height, 0.5625. With the 90 degree view, the right edge at depth 5 is 5 * 0.5625
    // = 2.8125 units from the centre.
    float aspect = 1080.0f / 1920.0f;
    struct Case {
        Vec3 world;
        Vec3 screen;
    };
    // The camera stands unrotated at (1, 2, 3), so points at z = 8 are 5 deep. Half the view is 5
    // units high there: y = 2 + 5 = 7 lands on pixel 1920 and y = 2 - 5 = -3 on pixel 0.
    const Case cases[] = {
        {{1, 2, 8}, {540, 960, 5}},                // straight ahead: the centre
        {{1, 7, 8}, {540, 1920, 5}},               // top edge
        {{1, -3, 8}, {540, 0, 5}},                 // bottom edge
        {{1 + 5 * aspect, 2, 8}, {1080, 960, 5}},  // right edge
    };
    for (const Case& c : cases) ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f);

    Ray ray = camera.ScreenPointToRay({540, 960});
    ExpectNear(ray.direction, {0, 0, 1}, 1e-5f);
    // The ray starts on the near clip plane, not at the camera's own position.
    ExpectNear(ray.origin, {1, 2, 3 + camera.nearClipPlane}, 1e-5f);
}

TEST(Camera, AxesFollowTheNode) {
    engine::World world;
    // A yaw of 90 degrees turns +z onto +x and +x onto -z and leaves +y alone, which fixes both
    // the sense of rotation and +z as forward.
    Camera& camera = MakeCamera("camera", {}, {0, 90, 0});
    ExpectNear(camera.Forward(), {1, 0, 0}, 1e-5f);
    ExpectNear(camera.Right(), {0, 0, -1}, 1e-5f);
    ExpectNear(camera.Up(), {0, 1, 0}, 1e-5f);
}

TEST(Camera, MatricesMapAPointLikeTheScreenProjection) {
    engine::World world;
    Camera& camera = MakeCamera("camera", {0, 10, -8}, {45, 10, 0});
    Vec3 p{2, 0, 3};
    const Mat4 projection = camera.ProjectionMatrix();
    // The matrix is stored by columns, so the four factors of one row lie 4 apart: row 1 uses
    // elements 1, 5, 9 and 13. The last one is added unscaled because a point has w = 1.
    const float* pr = projection.m;
    Vec3 eye = camera.WorldToCameraMatrix().TransformPoint(p);
    float clip[4];
    for (int row = 0; row < 4; ++row)
        clip[row] = pr[row] * eye.x + pr[4 + row] * eye.y + pr[8 + row] * eye.z + pr[12 + row];
    Vec3 screen = camera.WorldToScreenPoint(p);
    // Dividing by w gives -1 to 1 across the view, then (v + 1) * 0.5 gives 0 to 1, and the
    // default screen size turns that into pixels. A clip x of 0 lands on 540.
    EXPECT_NEAR((clip[0] / clip[3] + 1) * 0.5f * 1080, screen.x, 1e-2f);
    EXPECT_NEAR((clip[1] / clip[3] + 1) * 0.5f * 1920, screen.y, 1e-2f);
    // Camera space has +z pointing forward, so eye.z is the depth itself, with no change of sign.
    EXPECT_NEAR(eye.z, screen.z, 1e-4f);
}

struct MainCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Builds the cameras; `expected` names the node of the main one ("" for none).
    std::function<void()> build;
    const char* expected;
};

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// MainCase.
void PrintTo(const MainCase& c, std::ostream* os) {
    *os << c.name;
}

class MainCamera : public testing::TestWithParam<MainCase> {};

TEST_P(MainCamera, PrefersTheTaggedActiveCamera) {
    engine::World world;
    // The cameras need the world made above, which is why a case holds a function to run and not
    // cameras made in advance.
    GetParam().build();
    Camera* main = Camera::Main();
    if (*GetParam().expected == '\0') {
        EXPECT_EQ(main, nullptr);
    } else {
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->Node().Name(), GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainCamera,
    testing::Values(MainCase{"NoCamera", [] {}, ""},
                    MainCase{"OnlyUntagged", [] { MakeCamera("a", {}, {}); }, "a"},
                    MainCase{"TaggedAfterUntagged",
                             [] {
                                 // The untagged camera is made first, so picking the first camera
                                 // found would give "a" and fail.
                                 MakeCamera("a", {}, {});
                                 MakeCamera("b", {}, {}, "MainCamera");
                             },
                             "b"},
                    MainCase{"InactiveTaggedIsSkipped",
                             [] {
                                 MakeCamera("a", {}, {});
                                 // Switches off the whole node, while the next case disables just
                                 // the Camera component. In both, the tag doesn't help a camera
                                 // that is off.
                                 MakeCamera("b", {}, {}, "MainCamera").Node().SetActive(false);
                             },
                             "a"},
                    MainCase{"DisabledCameraIsSkipped",
                             [] {
                                 MakeCamera("a", {}, {}, "MainCamera").SetEnabled(false);
                                 MakeCamera("b", {}, {});
                             },
                             "b"}),
    [](const testing::TestParamInfo<MainCase>& p) { return std::string(p.param.name); });

TEST(Camera, ScreenSizeIsBackToTheDefaultInTheNextWorld) {
    {
        engine::World world;
        engine::SetScreenSize(800, 600);
        EXPECT_EQ(Screen::Width(), 800);
    }
    // The first world has to be gone before this one is made, hence the inner scope; the size of
    // 800 x 600 must end with it.
    engine::World world;
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
}

}  // namespace
