// The camera follows the character: at its authored offset without turning, or, with a camera
// record, framing the floor. Labels that carry a CameraTurner face it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/resources/ResourceStore.h"
#include "game/player/CameraFrame.h"
#include "game/player/CameraHandler.h"
#include "game/player/CameraTurner.h"
#include "platform/Physics.h"
#include "tests/game/player/PlayerScene.h"

namespace {

constexpr float kTolerance = 1e-4f;

// Compares each axis on its own, so a failure shows which one is off. The checks don't stop the
// test, and `what` says which step failed.
void ExpectVec(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// The scene's camera sits at (0, 10, -8), looking down at 45 degrees.
struct CameraScene : PlayerScene {
    // Members are initialised after the PlayerScene base, so the camera already exists here. The
    // handler is added before any frame runs, while the camera still stands at its authored place.
    CameraHandler& handler = MainCamera().Node().AddComponent<CameraHandler>();
    const Quat authoredRotation = MainCamera().Node().Rotation();
};

TEST(Camera, FollowsTheCharacterAtItsAuthoredOffsetWithoutTurning) {
    CameraScene scene;
    SceneNode& player = scene.SpawnPlayer();
    player.SetPosition({3, 0, 4});
    scene.Step();
    // The character's (3, 0, 4) plus the authored offset (0, 10, -8).
    ExpectVec(scene.MainCamera().Node().Position(), {3, 10, -4}, "offset from the character");
    player.SetPosition({-2, 0, 1});
    scene.Step();
    ExpectVec(scene.MainCamera().Node().Position(), {-2, 10, -7}, "the next frame follows again");
    const Quat now = scene.MainCamera().Node().Rotation();
    // Checking x and w is enough: for a turn about the X axis alone their squares already add up
    // to 1, which leaves practically nothing for y and z.
    EXPECT_NEAR(now.x, scene.authoredRotation.x, kTolerance);
    EXPECT_NEAR(now.w, scene.authoredRotation.w, kTolerance);
}

TEST(Camera, StaysWhereItIsUntilACharacterIsTagged) {
    CameraScene scene;
    scene.Step(3);
    ExpectVec(scene.MainCamera().Node().Position(), {0, 10, -8}, "no node tagged Player");
    SceneNode& player = scene.SpawnPlayer();
    player.SetPosition({1, 0, 0});
    scene.Step();
    // The offset is the camera's authored position itself, not its distance from the character
    // when found. Measured that way it would be (-1, 10, -8), and the camera would stay at x = 0.
    ExpectVec(scene.MainCamera().Node().Position(), {1, 10, -8}, "found once it exists");
}

TEST(Camera, AnAuthoredZoomEasesTheDistanceTowardsTwiceTheOffset) {
    CameraScene scene;
    // Takes away the scene's own handler so that only the one on the rig follows the character.
    // `scene.handler` must not be used after this.
    Scene::DestroyImmediate(scene.handler);
    const char* rig = R"({"nodes": [{"name": "Rig", "position": [0, 10, -8],
        "components": [{"type": "CameraHandler", "fields": {"_offsetFactor": 1}}]}]})";
    engine::ResourceStore& store = scene.World().Service<engine::ResourceStore>();
    engine::ContentReport report = engine::ContentLoader(store).Load({{"templates/CameraRig.json", rig}});
    for (const engine::ContentError& error : report.errors) ADD_FAILURE() << error.Text();
    SceneNode& camera = Scene::Instantiate(*store.FindTemplate("templates/CameraRig"));
    scene.SpawnPlayer();
    // About 12.81. The character stands at the origin, so the camera's distance from the origin is
    // also its distance from the character.
    const float offset = Vec3{0, 10, -8}.Magnitude();

    scene.Step();  // Started takes the offset, the first follow step closes a tenth of the zoom
    EXPECT_NEAR(camera.Position().Magnitude() / offset, 1.1f, 1e-3f);
    scene.Step(29);
    // Each step closes a tenth of what is left, so after n steps the factor is 1 - 0.9^n: 0.1
    // after one step and about 0.958 after thirty.
    EXPECT_NEAR(camera.GetComponent<CameraHandler>()->CurrentOffsetFactor(), 1 - std::pow(0.9f, 30.0f),
                1e-3f);
    scene.Step(60);
    // After 90 steps 0.9^90 is below 0.0001, so the distance is within the tolerance of twice the
    // offset, though the factor is still short of 1.
    EXPECT_NEAR(camera.Position().Magnitude() / offset, 2.0f, 1e-3f);
    EXPECT_LT(camera.GetComponent<CameraHandler>()->CurrentOffsetFactor(), 1.0f) << "almost, never beyond";
}

// With a record the camera frames the walkable floor; a wing that opens in play is eased
// into, a new level is cut to.
TEST(Camera, WithARecordFramesTheFloorEasesIntoAnOpenedWingAndCutsToANewLevel) {
    CameraScene scene;
    const char* record = R"({"type": "SCameraSettings", "fields": {"CameraOffset": [0, 16, -12],
        "CameraRotation": [50, 0, 0], "OffsetFactorIncrease": 0, "FloorMargin": 0.8, "BottomRow": 0.18,
        "TopRow": 0.86, "FollowRow": 0.4, "MaxHeight": 60}})";
    engine::ResourceStore& store = scene.World().Service<engine::ResourceStore>();
    engine::ContentReport report = engine::ContentLoader(store).Load({{"settings/Camera.json", record}});
    for (const engine::ContentError& error : report.errors) ADD_FAILURE() << error.Text();
    // The cast is unchecked and relies on the record above being an SCameraSettings. It is
    // assigned before the first frame, so the camera never follows at its authored offset here.
    scene.handler.cameraSettings = static_cast<const SCameraSettings*>(store.FindSettings("settings/Camera"));
    const auto addFloor = [](Vec3 centre, Vec3 size) {
        SceneNode& node = Scene::CreateNode("Floor");
        node.SetPosition(centre);
        BoxCollider& box = node.AddComponent<BoxCollider>();
        box.walkable = true;
        box.size = size;
    };
    // The box is 1 high and centred at -0.5, so its top lies at height 0. Its width of 16 spans -8
    // to 8, and its depth of 18 around z = 5 spans -4 to 14, the rectangle expected below.
    addFloor({0, -0.5f, 5}, {16, 1, 18});
    SceneNode& player = scene.SpawnPlayer();
    const Camera& camera = scene.MainCamera();
    // Computes the expected frame from the same numbers as the JSON record, with the pitch taken
    // from CameraRotation. Change one and the other must follow.
    const auto frameFor = [&](FloorRect floor) {
        return CameraFrame::Fit(floor, camera.Aspect(),
                                {.pitchDegrees = 50,
                                 .fieldOfViewDegrees = camera.fieldOfView,
                                 .margin = 0.8f,
                                 .bottomRow = 0.18f,
                                 .topRow = 0.86f,
                                 .followRow = 0.4f,
                                 .maxHeight = 60});
    };
    scene.Step();
    ExpectVec(camera.Node().Position(), frameFor({-8, 8, -4, 14, 0}).CameraPosition(player.Position()),
              "framed at once");
    ExpectVec(camera.Forward(), Quat::Euler({50, 0, 0}) * Vec3::Forward(), "at the record's pitch");

    // The wing covers x from 8 to 16 and z from 2 to 16. Joined with the first floor, that makes
    // -8 to 16 by -4 to 16.
    addFloor({12, -0.5f, 9}, {8, 1, 14});
    // Raised only once the new collider is in the scene, so the wing can be found when the floor
    // is measured again.
    EventBus::OnItemCollectAreaUnlock.Raise();
    const Vec3 wider = frameFor({-8, 16, -4, 16, 0}).CameraPosition(player.Position());
    const float before = Distance(camera.Node().Position(), wider);
    scene.Step();
    const float after = Distance(camera.Node().Position(), wider);
    EXPECT_LT(after, before) << "on its way to the wider frame";
    // The two bounds together tell easing from a cut: the camera has moved, yet more than half the
    // way is still left.
    EXPECT_GT(after, 0.5f * before) << "not there in one frame";
    scene.Step(90);
    ExpectVec(camera.Node().Position(), wider, "settled on the wider frame");

    // Reaches x = -16 on the left, so the joined floor is 32 wide. After the reset one frame must
    // be enough, where the opened wing was given ninety more.
    addFloor({-12, -0.5f, 9}, {8, 1, 14});
    PlayerScene::LevelReset();
    scene.Step();
    ExpectVec(camera.Node().Position(), frameFor({-16, 16, -4, 16, 0}).CameraPosition(player.Position()),
              "a new level is cut to");
}

TEST(CameraTurner, TurnsALabelToFaceTheCameraWithWorldUp) {
    CameraScene scene;
    SceneNode& label = Scene::CreateNode("Price");
    label.SetPosition({4, 1, 2});
    label.AddComponent<CameraTurner>();
    scene.Step();
    const Vec3 towardsCamera = (scene.MainCamera().Node().Position() - label.Position()).Normalized();
    ExpectVec(label.Forward(), towardsCamera, "forward points at the camera");
    // Facing the camera still leaves the label free to spin about its own forward axis. A right
    // vector with no vertical part rules that out.
    EXPECT_NEAR(Dot(label.Rotation() * Vec3::Right(), Vec3::Up()), 0, kTolerance) << "no roll";
}

}  // namespace
