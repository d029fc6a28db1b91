// The reference resolution follows the screen's aspect ratio.

#include <gtest/gtest.h>

#include "engine/camera/ScreenSize.h"
#include "engine/core/World.h"
#include "library/input/CanvasReferenceScaler.h"
#include "platform/Scene.h"

namespace {

// Builds a canvas root at several screen sizes and checks the reference resolution that the
// adjusting component writes into the scaler beside it. Its height stays at 2048 while its width
// follows the screen's aspect ratio.
struct ScreenCase {
    int width, height;
    float referenceWidth;
};

class CanvasReferenceScalerTest : public testing::TestWithParam<ScreenCase> {
protected:
    // The screen size is set outside the world and would otherwise carry over into later tests.
    ~CanvasReferenceScalerTest() override {
        engine::SetScreenSize(engine::kDefaultScreenWidth, engine::kDefaultScreenHeight);
    }
};

TEST_P(CanvasReferenceScalerTest, WidensTheReferenceWithTheScreen) {
    const ScreenCase& c = GetParam();
    engine::SetScreenSize(c.width, c.height);
    engine::World world;
    SceneNode& root = Scene::CreateNode("UI", nullptr);
    // Kept inactive while the components are added and filled in.
    root.SetActive(false);
    CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
    // This mode and the match value below differ from what is expected later, so the checks prove
    // that both were overwritten.
    scaler.uiScaleMode = UIScaleMode::ConstantPixelSize;
    scaler.matchWidthOrHeight = 0.7f;
    CanvasReferenceScaler& adjust = root.AddComponent<CanvasReferenceScaler>();
    adjust.matchWidthOrHeight = 1;
    root.SetActive(true);  // Created comes now, with the authored values in place

    EXPECT_EQ(adjust.Scaler(), &scaler);
    EXPECT_EQ(scaler.uiScaleMode, UIScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler.matchWidthOrHeight, 1);
    EXPECT_NEAR(scaler.referenceResolution.x, c.referenceWidth, 0.05f);
    EXPECT_EQ(scaler.referenceResolution.y, 2048);
}

// The widths follow 1536 * (width / height) / 0.4618. For 1080 by 1920 that is 1536 * 0.5625 /
// 0.4618 = 1870.94, and the first case has the ratio 0.4618 itself.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasReferenceScalerTest,
                         testing::Values(ScreenCase{4618, 10000, 1536}, ScreenCase{1080, 1920, 1870.94f},
                                         ScreenCase{1200, 1600, 2494.59f}, ScreenCase{720, 1560, 1535.13f}));

TEST(CanvasReferenceScalerAloneTest, DoesNothingWithoutAScaler) {
    engine::World world;
    CanvasReferenceScaler& adjust = Scene::CreateNode("UI").AddComponent<CanvasReferenceScaler>();
    EXPECT_EQ(adjust.Scaler(), nullptr);
    EXPECT_EQ(adjust.mainReferenceResolution, (Vec2{1536, 2048}));
}

}  // namespace
