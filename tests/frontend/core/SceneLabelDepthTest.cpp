// A price lying on the floor, seen from the game's camera: the floor under the lowest row of
// its text stays behind the depth it is drawn at, the character standing in front does not.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "frontend/core/SceneLabelDepth.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

// Window depth as the scene's renderer writes it for a point.
float DepthOf(const Camera& camera, Vec3 point) {
    return frontend::SceneLabelDepth(camera, camera.WorldToScreenPoint(point).z, 0);
}

TEST(SceneLabelDepth, TheFloorUnderAFlatLabelStaysBehindItAndTheCharacterInFrontDoesNot) {
    engine::World world;
    Camera& camera = Scene::CreateNode("camera").AddComponent<Camera>();
    camera.farClipPlane = 200;
    camera.Node().SetPositionAndRotation({0, 16, -12}, Quat::Euler({50, 0, 0}));
    const Vec3 eye = camera.Node().Position();
    const Vec3 anchor{2, 0.06f, 3};
    const float lineHeight = 0.9f;
    const float labelDepth = frontend::SceneLabelDepth(camera, camera.WorldToScreenPoint(anchor).z,
                                                       frontend::SceneLabelMargin(lineHeight, 1));

    // The text reaches half a line below its anchor on the screen; there the eye meets the floor.
    const Vec3 lowestRow = anchor - camera.Up() * (lineHeight * 0.5f);
    const Vec3 floorThere = eye + (lowestRow - eye) * (eye.y / (eye.y - lowestRow.y));
    EXPECT_LT(labelDepth, DepthOf(camera, floorThere));

    // The character's chest on the line from the eye to the label.
    const Vec3 chest = eye + (anchor - eye) * ((eye.y - 0.9f) / (eye.y - anchor.y));
    EXPECT_GT(labelDepth, DepthOf(camera, chest));
}

}  // namespace
