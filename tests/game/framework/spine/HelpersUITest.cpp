// Helpers' camera and UI queries, on a real UI model.

#include <gtest/gtest.h>

#include "game/framework/Helpers.h"
#include "tests/support/UIScene.h"

namespace {

// Checks the camera lookup, the test for a pointer over the UI, and the conversion from a canvas
// element to a world position. Each test builds its own UIScene and drives that scene's camera, UI
// input and world directly.
TEST(HelpersUITest, CameraIsCachedAndLookedUpAgainWhenGone) {
    UIScene scene;
    EXPECT_EQ(Helpers::Camera(), &scene.camera);
    // The node goes at once, with no step between, so a cache that did not notice would hand out a
    // destroyed camera.
    Scene::DestroyImmediate(scene.camera.Node());
    Camera& next = UIScene::MakeCamera();
    EXPECT_EQ(Helpers::Camera(), &next);
}

TEST(HelpersUITest, IsOverUIFollowsThePointer) {
    UIScene scene;
    scene.ImagePanel("button", {100, 100}, {200, 200});
    // The press at (650, 650) lands inside this panel yet must not count as UI; the false argument
    // sets it apart from the button.
    scene.ImagePanel("decoration", {600, 600}, {200, 200}, false);
    struct Case {
        Vec2 pointer;
        bool over;
    } cases[] = {{{150, 150}, true}, {{650, 650}, false}, {{900, 1500}, false}};
    for (const Case& c : cases) {
        scene.ui.Press(c.pointer);
        scene.world.Step(kFrame);
        EXPECT_EQ(Helpers::IsOverUI(), c.over) << c.pointer.x << "," << c.pointer.y;
        scene.ui.Release();
        scene.world.Step(kFrame);
    }
}

TEST(HelpersUITest, CanvasElementLiesOnItsPlaneUnderItsScreenPosition) {
    UIScene scene;
    UIRect& counter = *scene.ImagePanel("counter", {800, 1700}, {200, 100}).Node().GetComponent<UIRect>();
    Vec3 world = Helpers::GetWorldPositionOfCanvasElement(counter);
    EXPECT_NEAR(Distance(world, counter.WorldPosition()), 0, 1e-3f);
    Vec3 screen = scene.camera.WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, counter.ScreenPosition().x, 0.5f);
    EXPECT_NEAR(screen.y, counter.ScreenPosition().y, 0.5f);
}

}  // namespace
