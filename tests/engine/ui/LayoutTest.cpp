// UI rectangles: anchors, pivots and reference pixels, and world positions on the canvas plane.

#include <gtest/gtest.h>

#include "engine/camera/ScreenSize.h"
#include "platform/CanvasScaler.h"
#include "platform/Screen.h"
#include "platform/TextLabel.h"
#include "tests/support/UIScene.h"

namespace {

// Lays rectangles out on a canvas and compares them with results worked out by hand. Anchors,
// pivot and size give a rectangle in reference pixels, the nearest canvas's scale turns it into
// screen pixels, and the camera and plane distance turn its pivot into a world position. The tests
// follow that path, then cover what happens without a canvas, without a camera and with a camera
// that cannot see the plane. Tests that change the screen size do so after adding the scaler and
// before reading any rectangle.
void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Layout, AnchorsPivotAndSizeDelta) {
    UIScene s;
    SceneNode& parent = s.Panel("parent", {100, 200}, {400, 600});
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;  // reference pixels on the canvas
    };
    // The size is the anchor span times the parent's size, plus sizeDelta. The pivot lies at the
    // same fraction of the anchor span, moved by anchoredPosition. For the stretched case the size
    // is (400 - 20, 600 - 40) = (380, 560) and the pivot is at (300, 500), so the corner is (300 -
    // 190, 500 - 280) = (110, 220).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 475, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {440, 740, 50, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 560}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {100, 230, 400, 80}},
    };
    for (const Case& c : cases) {
        UIRect& r = Scene::CreateNode(c.what, &parent).AddComponent<UIRect>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.anchoredPosition;
        r.sizeDelta = c.sizeDelta;
        EXPECT_EQ(r.ReferenceRect(), c.expected) << c.what;
    }
}

TEST(Layout, SetScreenPositionPutsThePivotUnderThePoint) {
    UIScene s;
    SceneNode& parent = s.Panel("parent", {100, 200}, {400, 600});
    UIRect& r = UIScene::Place(Scene::CreateNode("knob", &parent), {0, 0}, {60, 60});
    // The pivot is set first, because it is the point that SetScreenPosition moves. With it in the
    // middle, the 60 by 60 rectangle spans 291 to 351 across and 624 to 684 up, so x = 280 falls
    // outside.
    r.pivot = {0.5f, 0.5f};
    r.SetScreenPosition({321, 654});
    EXPECT_EQ(r.ScreenPosition(), (Vec2{321, 654}));
    EXPECT_TRUE(r.ContainsScreenPoint({300, 630}));
    EXPECT_FALSE(r.ContainsScreenPoint({280, 654}));
}

// One screen size with the scale it should give. A match of 0 follows the width, 1 follows the
// height, and values between blend the two.
struct ScaleCase {
    const char* what;
    int screenWidth, screenHeight;
    float match;
    float scale;
};

class Scaler : public testing::TestWithParam<ScaleCase> {};

TEST_P(Scaler, ReferencePixelsFollowTheScreen) {
    UIScene s;
    CanvasScaler& scaler = s.canvas.Node().AddComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = GetParam().match;
    engine::SetScreenSize(GetParam().screenWidth, GetParam().screenHeight);
    EXPECT_NEAR(s.canvas.ScaleFactor(), GetParam().scale, 1e-4f);
    UIRect& full = *s.Panel("full", {0, 0}, {0, 0}).GetComponent<UIRect>();
    // With sizeDelta zero and anchors spanning the parent, the rectangle must cover the screen at
    // whatever scale the case gives.
    full.anchorMax = {1, 1};
    EXPECT_EQ(full.ScreenRect(),
              (Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}));
}

// For the 1080 by 2400 screen the width ratio is 1 and the height ratio 2400 / 1920 = 1.25.
// Halfway gives their geometric mean, the square root of 1.25 = 1.118034, not the average 1.125.
INSTANTIATE_TEST_SUITE_P(Screens, Scaler,
                         testing::Values(ScaleCase{"reference", 1080, 1920, 0, 1},
                                         ScaleCase{"half by width", 540, 960, 0, 0.5f},
                                         ScaleCase{"tall phone by width", 1080, 2400, 0, 1},
                                         ScaleCase{"tall phone by height", 1080, 2400, 1, 1.25f},
                                         ScaleCase{"tall phone halfway", 1080, 2400, 0.5f, 1.118034f}),
                         [](const testing::TestParamInfo<ScaleCase>& p) {
                             std::string name = p.param.what;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so the spaces go. The names must stay unique
                             // without them.
                             std::erase(name, ' ');
                             return name;
                         });

// Screen rectangles take the scale of the nearest canvas, also through nodes that lay nothing
// out, and a rectangle outside every canvas is in screen pixels.
TEST(Layout, ARectangleTakesTheScaleOfItsNearestCanvas) {
    UIScene s;
    s.canvas.Node().AddComponent<CanvasScaler>();
    engine::SetScreenSize(540, 960);  // half the reference width
    // This node has no UIRect, so the search for a canvas and the parent rectangle has to pass
    // through it.
    SceneNode& group = Scene::CreateNode("group", &s.canvas.Node());
    SceneNode& panel = s.Panel("panel", {100, 200}, {400, 600}, &group);
    UIRect& inner = UIScene::Place(Scene::CreateNode("inner", &panel), {10, 20}, {30, 40});
    EXPECT_EQ(inner.GetCanvas(), &s.canvas);
    // The parent's corner plus the own offset gives (100 + 10, 200 + 20). The screen rectangle is
    // that times the scale of 0.5, size included.
    EXPECT_EQ(inner.ReferenceRect(), (Rect{110, 220, 30, 40}));
    EXPECT_EQ(inner.ScreenRect(), (Rect{55, 110, 15, 20}));
    UIRect& loose = UIScene::Place(Scene::CreateNode("loose"), {10, 20}, {30, 40});
    EXPECT_EQ(loose.GetCanvas(), nullptr);
    EXPECT_EQ(loose.ScreenRect(), (Rect{10, 20, 30, 40}));
}

TEST(Layout, WorldPositionLiesOnTheCanvasPlaneUnderTheElement) {
    UIScene s;
    const Vec2 corners[] = {{0, 0}, {900, 1700}, {500, 100}};
    for (Vec2 corner : corners) {
        UIRect& r = *s.Panel("counter", corner, {120, 60}).GetComponent<UIRect>();
        Vec3 world = r.WorldPosition();
        EXPECT_NEAR(s.canvas.WorldPlane().SignedDistance(world), 0, 1e-4f);
        // Projecting the point back must give the element's pixel and a depth equal to the plane
        // distance. The corners lie far apart, so a plane tilted against the camera would fail
        // here.
        Vec3 seen = s.camera.WorldToScreenPoint(world);
        EXPECT_NEAR(seen.x, r.ScreenPosition().x, 1e-2f);
        EXPECT_NEAR(seen.y, r.ScreenPosition().y, 1e-2f);
        EXPECT_NEAR(seen.z, s.canvas.planeDistance, 1e-4f);
    }
}

TEST(Layout, WorldPositionMovesWithTheCamera) {
    UIScene s;
    UIRect& r = *s.Panel("counter", {500, 1700}, {80, 80}).GetComponent<UIRect>();
    Vec3 before = r.WorldPosition();
    // The camera moves without turning, so the canvas plane shifts by the same vector. The second
    // WorldPosition() call must see the new camera position, with no frame run in between.
    s.camera.Node().SetPosition(s.camera.Node().Position() + Vec3{3, 0, 4});
    ExpectNear(r.WorldPosition(), before + Vec3{3, 0, 4}, 1e-4f);
}

TEST(Layout, ScreenPointToWorldPointOnTheRectanglesPlane) {
    UIScene s;
    UIRect& r = *s.Panel("counter", {500, 1700}, {80, 80}).GetComponent<UIRect>();
    Vec3 world;
    ASSERT_TRUE(r.ScreenPointToWorldPoint({100, 200}, &s.camera, world));
    ExpectNear(world, s.camera.ScreenToWorldPoint({100, 200, s.canvas.planeDistance}), 1e-3f);

    // A camera that looks along the plane sees no point on it.
    SceneNode& side = Scene::CreateNode("side camera");
    side.SetPosition(r.WorldPosition() + s.camera.Right() * 5);
    // This camera stands in the rectangle's plane, 5 units to the side, and looks back along it.
    // The ray through the screen centre (540, 960) therefore runs within the plane and has no
    // single crossing point.
    side.SetRotation(Quat::LookRotation(-s.camera.Right(), s.camera.Up()));
    Camera& sideCamera = side.AddComponent<Camera>();
    // A recognisable value, to show that a failed call leaves the output argument as it was.
    Vec3 untouched{7, 7, 7};
    EXPECT_FALSE(r.ScreenPointToWorldPoint({540, 960}, &sideCamera, untouched));
    EXPECT_EQ(untouched, (Vec3{7, 7, 7}));
}

TEST(Layout, WithoutACameraTheCanvasIsAnOverlay) {
    UIScene s;
    // With no active camera there is no plane in front of one, so the world position is the screen
    // position in pixels with z at 0.
    s.camera.Node().SetActive(false);
    Canvas& overlay = Scene::CreateNode("overlay").AddComponent<Canvas>();
    UIRect& r = *s.Panel("counter", {500, 1700}, {80, 80}, &overlay.Node()).GetComponent<UIRect>();
    ExpectNear(r.WorldPosition(), {500, 1700, 0}, 1e-4f);  // the pivot is the bottom-left corner
}

TEST(Layout, SceneLabelsFaceTheCamera) {
    UIScene s;
    TextLabel& uiText = s.Panel("price", {0, 0}, {100, 40}).AddComponent<TextLabel>();
    TextLabel& sceneText = Scene::CreateNode("need").AddComponent<TextLabel>();
    EXPECT_FALSE(uiText.IsInScene());
    EXPECT_TRUE(sceneText.IsInScene());
    sceneText.FaceCamera(s.camera);
    // The label takes the camera's rotation and is not aimed at the camera's position, so it stays
    // parallel to the view wherever it stands.
    EXPECT_LT(Quat::Angle(sceneText.Node().Rotation(), s.camera.Node().Rotation()), 1e-3f);

    std::vector<TextLabel*> labels;
    s.ui.CollectSceneLabels(labels);
    // The label under the canvas must be left out, since only labels outside a canvas count as
    // part of the scene.
    EXPECT_EQ(labels, std::vector<TextLabel*>{&sceneText});
}

}  // namespace
