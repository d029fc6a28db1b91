// The editor's orbit camera: framing puts a whole box in view, turning keeps it looking down.

#include <gtest/gtest.h>

#include "app/edit_view/EditorCamera.h"
#include "engine/camera/ScreenSize.h"
#include "engine/core/World.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

TEST(EditorCamera, FramingPutsEveryCornerOfTheBoxInView) {
    engine::World world;
    // One screen is wider than tall (1.6) and one taller than wide (0.6), so the framing has to
    // cope with either side being the tighter one.
    for (const Vec2Int screen : {Vec2Int{1600, 1000}, Vec2Int{600, 1000}}) {
        engine::SetScreenSize(screen.x, screen.y);
        Camera& camera = Scene::CreateNode("camera").AddComponent<Camera>();
        EditorCamera view;
        view.Orbit(30, 10);
        const Bounds box{{-8, -1, -4}, {8, 1, 14}};
        view.Frame(box, camera.fieldOfView, camera.Aspect());
        view.Apply(camera);
        // The three bits of i pick max or min for x, y and z: i = 5 sets bits 0 and 2, giving max
        // x, min y, max z.
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                              i & 4 ? box.max.z : box.min.z};
            const Vec3 s = camera.WorldToScreenPoint(corner);
            // Depth is checked as well, because a point behind the camera could still project to
            // coordinates within the screen.
            EXPECT_GT(s.z, 0);
            EXPECT_GE(s.x, 0);
            EXPECT_LE(s.x, static_cast<float>(screen.x));
            EXPECT_GE(s.y, 0);
            EXPECT_LE(s.y, static_cast<float>(screen.y));
        }
        EXPECT_NEAR(camera.WorldToScreenPoint(box.Center()).x, static_cast<float>(screen.x) / 2, 1);
    }
}

TEST(EditorCamera, TurningKeepsItAboveTheGroundAndZoomKeepsItsDistanceInBounds) {
    EditorCamera view;
    // Far more than the pitch range in either direction, so the result has to be the limit itself.
    view.Orbit(0, 500);
    EXPECT_FLOAT_EQ(view.Pitch(), EditorCamera::kMaxPitch);
    view.Orbit(0, -500);
    EXPECT_FLOAT_EQ(view.Pitch(), EditorCamera::kMinPitch);
    EXPECT_GT(view.Position().y, view.Target().y);
    // Positive zoom moves closer, so a large step ends at the minimum distance.
    view.Zoom(1000);
    EXPECT_FLOAT_EQ(view.Distance(), EditorCamera::kMinDistance);
    view.Zoom(-1000);
    EXPECT_FLOAT_EQ(view.Distance(), EditorCamera::kMaxDistance);
}

}  // namespace
