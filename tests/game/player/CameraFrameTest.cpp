// The framing of a floor for a screen, checked the way a player sees it: the real camera is
// put where the frame says, and the floor's corners are projected onto the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/camera/ScreenSize.h"
#include "game/player/CameraFrame.h"
#include "tests/game/player/PlayerScene.h"

namespace {

constexpr FramingTuning kTuning{.pitchDegrees = 50,
                                .fieldOfViewDegrees = 40,
                                .margin = 0.8f,
                                .bottomRow = 0.18f,
                                .topRow = 0.86f,
                                .followRow = 0.4f,
                                .maxHeight = 60};

struct FramingCase {
    std::string name;
    FloorRect floor;
    int width, height;  // the screen, pixels
    Vec3 character;
    bool floorFits;  // the whole floor fits the view at this height limit
};
void PrintTo(const FramingCase& c, std::ostream* os) {
    *os << c.name;
}

class Framing : public testing::TestWithParam<FramingCase> {
protected:
    Framing() { engine::SetScreenSize(GetParam().width, GetParam().height); }

    Vec3 OnScreen(float x, float z) {
        return _scene.MainCamera().WorldToScreenPoint({x, GetParam().floor.height, z});
    }
    void PlaceCamera(const CameraFrame& frame, Vec3 character) {
        _scene.MainCamera().fieldOfView = kTuning.fieldOfViewDegrees;
        _scene.MainCamera().Node().SetPositionAndRotation(frame.CameraPosition(character), frame.Rotation());
    }

    PlayerScene _scene;
};

// Every stock floor at the start of its level, on phones, a tablet and desktop windows: the
// floor's full width shows on every row it covers, its back edge stays under the HUD band, its
// front edge is not above the bottom row, and the camera is no farther back than the width needs.
TEST_P(Framing, ShowsTheWholeWidthOfTheFloorBelowTheHudBand) {
    const FramingCase& c = GetParam();
    const CameraFrame frame =
        CameraFrame::Fit(c.floor, static_cast<float>(c.width) / static_cast<float>(c.height), kTuning);
    PlaceCamera(frame, c.character);
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const Vec3 frontLeft = OnScreen(c.floor.minX, c.floor.minZ),
               frontRight = OnScreen(c.floor.maxX, c.floor.minZ);
    const Vec3 backLeft = OnScreen(c.floor.minX, c.floor.maxZ),
               backRight = OnScreen(c.floor.maxX, c.floor.maxZ);
    if (!c.floorFits) {
        // Too big to show whole: the character is followed and nothing beyond the margin shows
        // at the bottom row.
        const Vec3 character = _scene.MainCamera().WorldToScreenPoint(c.character);
        EXPECT_NEAR(character.x, w / 2, 1.0f) << "followed across";
        const Vec3 edge = _scene.MainCamera().ScreenToWorldPoint({0, kTuning.bottomRow * h, 1});
        const Vec3 camera = _scene.MainCamera().Node().Position();
        const Vec3 ground = camera + (edge - camera) * ((c.floor.height - camera.y) / (edge.y - camera.y));
        EXPECT_GE(ground.x, c.floor.minX - kTuning.margin - 0.01f) << "the left edge of the bottom row";
        return;
    }
    for (const Vec3& corner : {frontLeft, frontRight, backLeft, backRight}) {
        EXPECT_GE(corner.x, 0) << "a corner is cut at the left";
        EXPECT_LE(corner.x, w) << "a corner is cut at the right";
        EXPECT_LE(corner.y, kTuning.topRow * h + 0.5f) << "the floor reaches into the HUD band";
        EXPECT_GE(corner.y, kTuning.bottomRow * h - 0.5f) << "the floor reaches below the bottom row";
    }
    // Tight: on a narrow screen the front corners sit at the margin, on a wide one the depth fills.
    const float sideGap = std::min(frontLeft.x, w - frontRight.x);
    const float topGap = kTuning.topRow * h - std::max(backLeft.y, backRight.y);
    EXPECT_TRUE(sideGap < 0.08f * w || topGap < 0.02f * h)
        << "the camera stands farther back than the floor needs: " << sideGap << " px at the sides, "
        << topGap << " px under the HUD band";
    const Vec3 character = _scene.MainCamera().WorldToScreenPoint(c.character);
    EXPECT_GT(character.y, kTuning.bottomRow * h) << "the character is on the floor's part of the screen";
    EXPECT_LT(character.y, 0.5f * h) << "the level starts with the character in the lower half";
}

INSTANTIATE_TEST_SUITE_P(
    Floors, Framing,
    testing::Values(FramingCase{"Level1Phone", {-8, 8, -4, 14, 0}, 540, 960, {0, 0, 0}, true},
                    FramingCase{"Level1TallPhone", {-8, 8, -4, 14, 0}, 1080, 2340, {0, 0, 0}, true},
                    FramingCase{"Level2Phone", {-9, 9, -4, 16, 0}, 1080, 1920, {0, 0, 0}, true},
                    FramingCase{"Level4Tablet", {-11, 11, -6, 20, 0}, 1536, 2048, {0, 0, 0}, true},
                    FramingCase{"Level3Desktop", {-10, 10, -4, 18, 0}, 1920, 1080, {0, 0, 0}, true},
                    FramingCase{"Level4Square", {-11, 11, -6, 20, 0}, 1000, 1000, {0, 0, 0}, true},
                    FramingCase{"RaisedFloor", {-8, 8, -4, 14, 2}, 540, 960, {0, 2, 0}, true},
                    FramingCase{
                        "OpenWingsFollowTheCharacter", {-40, 40, -4, 14, 0}, 1080, 1920, {12, 0, 6}, false}),
    [](const testing::TestParamInfo<FramingCase>& param) { return param.param.name; });

// A floor deeper than the view: the character is followed along the depth at the follow row,
// and the camera stops where the floor's front edge reaches the bottom row.
TEST(FramingDepth, FollowsAlongADeepFloorAndStopsAtItsFrontEdge) {
    PlayerScene scene;
    engine::SetScreenSize(1920, 1080);
    const FloorRect floor{-8, 8, -4, 80, 0};
    const CameraFrame frame = CameraFrame::Fit(floor, 1920.0f / 1080.0f, kTuning);
    Camera& camera = scene.MainCamera();
    camera.fieldOfView = kTuning.fieldOfViewDegrees;
    const auto rowOf = [&](Vec3 character, Vec3 point) {
        camera.Node().SetPositionAndRotation(frame.CameraPosition(character), frame.Rotation());
        return camera.WorldToScreenPoint(point).y / 1080.0f;
    };
    EXPECT_NEAR(rowOf({0, 0, 25}, {0, 0, 25}), kTuning.followRow, 1e-3f) << "deep in the floor";
    EXPECT_NEAR(rowOf({0, 0, -3}, {0, 0, -4 - kTuning.margin}), kTuning.bottomRow, 1e-3f)
        << "at the front the edge holds at the bottom row";
    EXPECT_NEAR(rowOf({0, 0, 80}, {0, 0, 80 + kTuning.margin}), kTuning.topRow, 1e-3f)
        << "at the back the edge holds under the HUD band";
}

TEST(FramingHeight, NeverPullsBackBeyondTheLimit) {
    const CameraFrame frame = CameraFrame::Fit({-200, 200, 0, 10, 0}, 0.5f, kTuning);
    EXPECT_FLOAT_EQ(frame.Height(), kTuning.maxHeight);
}

}  // namespace
