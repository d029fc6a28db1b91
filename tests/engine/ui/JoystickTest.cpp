// The floating joystick: it centres where the finger goes down, deflects within the unit
// circle and comes back to rest on release.

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/ScreenSize.h"
#include "platform/CanvasScaler.h"
#include "platform/Joystick.h"
#include "platform/Template.h"
#include "tests/support/UIScene.h"

namespace {

// The stick as the content authors it: a template with the background and handle inside.
std::unique_ptr<Template> StickTemplate() {
    auto t = std::make_unique<Template>("Joystick");
    SceneNode& root = t->Root();
    UIScene::Place(root, {0, 0}, {1080, 1000});
    root.AddComponent<Image>();
    Joystick& stick = root.AddComponent<Joystick>();
    UIRect& background = UIScene::Place(root.CreateChild("background"), {0, 0}, {200, 200});
    background.pivot = {0.5f, 0.5f};
    UIRect& handle = UIScene::Place(background.Node().CreateChild("handle"), {0, 0}, {80, 80});
    // With anchors and pivot at the centre, the handle's anchoredPosition is its offset from the
    // middle of the background, and (0, 0) is its rest position.
    handle.anchorMin = handle.anchorMax = handle.pivot = {0.5f, 0.5f};
    // The finger distance for full deflection: 50 pixels from the centre give 0.5. The expected
    // values in the tests below are worked out from this 100.
    stick.handleRange = 100;
    stick.background = &background;
    stick.handle = &handle;
    return t;
}

// The order of the members matters, as each initialiser uses what stands before it: the canvas
// comes from the base, the blueprint is instantiated under it, and the two rectangles are read
// from the stick of that instance, not from the template.
struct StickScene : UIScene {
    std::unique_ptr<Template> blueprint = StickTemplate();
    Joystick& stick = *Scene::Instantiate(*blueprint, &canvas.Node()).GetComponent<Joystick>();
    UIRect& background = *stick.background;
    UIRect& handle = *stick.handle;

    StickScene() { world.Step(kFrame); }
};

// The axes may differ from the expected values by rounding, but Direction() must equal the two
// axes exactly.
void ExpectStick(const Joystick& stick, Vec2 expected, const char* what) {
    EXPECT_NEAR(stick.Horizontal(), expected.x, 1e-4f) << what;
    EXPECT_NEAR(stick.Vertical(), expected.y, 1e-4f) << what;
    EXPECT_EQ(stick.Direction(), (Vec2{stick.Horizontal(), stick.Vertical()})) << what;
}

TEST(Joystick, DeflectsWithTheFingerAndRestsOnRelease) {
    StickScene s;
    EXPECT_FALSE(s.background.Node().ActiveSelf()) << "hidden until a finger is down";
    s.ui.Press({500, 500});
    s.world.Step(kFrame);
    EXPECT_TRUE(s.background.Node().ActiveSelf());
    EXPECT_EQ(s.background.ScreenPosition(), (Vec2{500, 500})) << "appears under the finger";
    ExpectStick(s.stick, {0, 0}, "pressed, not moved");

    struct Case {
        Vec2 finger;
        Vec2 deflection;
        const char* what;
    };
    // The press at (500, 500) is the centre, so a deflection is (finger - 500) / 100 on each axis,
    // shortened to length 1 when longer. (440, 580) gives (-0.6, 0.8), whose length is exactly 1;
    // (600, 600) gives (1, 1), which is scaled down to 0.70711 on both axes.
    const Case drags[] = {
        {{550, 500}, {0.5f, 0}, "half right"},
        {{500, 425}, {0, -0.75f}, "down"},
        {{440, 580}, {-0.6f, 0.8f}, "exactly on the range"},
        {{900, 500}, {1, 0}, "far beyond the range"},
        {{600, 600}, {0.70711f, 0.70711f}, "diagonal beyond the range stays on the circle"},
        {{500, -300}, {0, -1}, "below the screen"},
        {{500, 500}, {0, 0}, "back at the centre"},
    };
    for (const Case& c : drags) {
        s.ui.Move(c.finger);
        s.world.Step(kFrame);
        ExpectStick(s.stick, c.deflection, c.what);
        EXPECT_LE(s.stick.Direction().Magnitude(), 1.0f + 1e-5f) << c.what;
    }
    // The offset (60, -80) is 100 long, just within the range, so the handle sits at the finger's
    // offset without being pulled in.
    s.ui.Move({560, 420});
    s.world.Step(kFrame);
    EXPECT_NEAR(s.handle.anchoredPosition.x, 60, 1e-3f) << "the handle follows the finger";
    EXPECT_NEAR(s.handle.anchoredPosition.y, -80, 1e-3f);

    s.ui.Release();
    s.world.Step(kFrame);
    ExpectStick(s.stick, {0, 0}, "released");
    EXPECT_FALSE(s.stick.IsHeld());
    EXPECT_FALSE(s.background.Node().ActiveSelf());
    EXPECT_EQ(s.handle.anchoredPosition, (Vec2{0, 0}));
}

TEST(Joystick, ReleaseRestsTheStickUntilTheFingerGoesDownAgain) {
    StickScene s;
    s.ui.Press({500, 500});
    s.ui.Move({600, 500});
    s.world.Step(kFrame);
    ExpectStick(s.stick, {1, 0}, "held");
    // Release() works at once: the next check runs without a frame in between.
    s.stick.Release();
    ExpectStick(s.stick, {0, 0}, "released by code");
    // The finger is still down, so its drag must not deflect the stick again. Only a new press
    // does that.
    s.ui.Move({500, 600});
    s.world.Step(kFrame);
    ExpectStick(s.stick, {0, 0}, "the same finger keeps dragging");
    // Release, press and move all arrive before one step and must take effect in that order. The
    // new centre is (300, 300), so moving 50 up gives 0.5.
    s.ui.Release();
    s.ui.Press({300, 300});
    s.ui.Move({300, 350});
    s.world.Step(kFrame);
    ExpectStick(s.stick, {0, 0.5f}, "a new touch");
}

TEST(Joystick, HidingThePanelRestsTheStick) {
    StickScene s;
    s.ui.Press({500, 500});
    s.ui.Move({600, 500});
    s.world.Step(kFrame);
    // The stick's parent is the canvas node, so this hides the whole canvas. The stick must rest
    // right away, before another frame runs.
    s.stick.Node().Parent()->SetActive(false);
    ExpectStick(s.stick, {0, 0}, "hidden");
    s.ui.Move({500, 600});
    s.world.Step(kFrame);
    // The finger has been down all along, yet showing the canvas again must not resume the old
    // drag or bring the background back.
    s.stick.Node().Parent()->SetActive(true);
    s.world.Step(kFrame);
    ExpectStick(s.stick, {0, 0}, "shown again under the same finger");
    EXPECT_FALSE(s.background.Node().ActiveSelf());
}

TEST(Joystick, RangeIsInReferencePixels) {
    StickScene s;
    CanvasScaler& scaler = s.canvas.Node().AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    // Width and height are both halved, so the scale is 0.5 whichever side the scaler matches. The
    // drag of 25 screen pixels is 25 / 0.5 = 50 reference pixels, half of the handle range of 100.
    engine::SetScreenSize(540, 960);  // half the reference: a screen pixel is two reference pixels
    s.ui.Press({250, 250});
    s.ui.Move({275, 250});
    s.world.Step(kFrame);
    ExpectStick(s.stick, {0.5f, 0}, "25 screen pixels are 50 reference pixels");
}

TEST(Joystick, DeadZoneAndBlockingImageAbove) {
    StickScene s;
    // Deflections below this read as zero: 15 pixels give 0.15 and rest. Beyond it the value is
    // passed on unchanged, so 30 pixels give 0.3 and not a value rescaled to start from the edge
    // of the zone.
    s.stick.deadZone = 0.2f;
    s.ui.Press({500, 500});
    s.ui.Move({515, 500});
    s.world.Step(kFrame);
    ExpectStick(s.stick, {0, 0}, "inside the dead zone");
    s.ui.Move({530, 500});
    s.world.Step(kFrame);
    ExpectStick(s.stick, {0.3f, 0}, "outside the dead zone");
    s.ui.Release();
    s.world.Step(kFrame);

    // A fade image over the stick takes the touch.
    Image& fade = s.ImagePanel("fade", {0, 0}, {1080, 1920});
    s.ui.Press({500, 500});
    s.ui.Move({600, 500});
    s.world.Step(kFrame);
    ExpectStick(s.stick, {0, 0}, "blocked by the fade");
    // The blocked touch ends before the image stops taking touches, so the second half of the
    // check starts with a press of its own.
    s.ui.Release();
    fade.SetRaycastTarget(false);
    s.ui.Press({500, 500});
    s.ui.Move({600, 500});
    s.world.Step(kFrame);
    ExpectStick(s.stick, {1, 0}, "the fade no longer blocks");
}

TEST(Joystick, FollowsTheVirtualStickWhileNoFingerHoldsIt) {
    StickScene s;
    s.ui.SetStickAxes({0, 0.5f});
    ExpectStick(s.stick, {0, 0.5f}, "virtual stick");
    // The input has length 5 and is divided by it, giving (0.6, 0.8). The axes keep this value
    // during the press below, which shows that the finger replaces the virtual stick and is not
    // added to it.
    s.ui.SetStickAxes({3, 4});
    ExpectStick(s.stick, {0.6f, 0.8f}, "kept on the unit circle");
    s.ui.Press({500, 500});
    s.ui.Move({450, 500});
    s.world.Step(kFrame);
    ExpectStick(s.stick, {-0.5f, 0}, "a finger wins");
}

}  // namespace
