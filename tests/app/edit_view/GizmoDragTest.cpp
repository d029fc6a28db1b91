// The gizmos' drags: a pointer moved on screen becomes a move along an arrow or over the ground,
// or a turn round a ring, in whole grid steps from where the pointer took hold.

#include <gtest/gtest.h>

#include <cmath>

#include "app/edit_view/MoveGizmo.h"
#include "app/edit_view/RotateGizmo.h"
#include "engine/camera/ScreenSize.h"
#include "engine/core/World.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

// A camera looking down at the origin from the front, as the editor's view does.
class GizmoDrag : public testing::Test {
protected:
    void SetUp() override {
        engine::SetScreenSize(1000, 800);
        SceneNode& node = Scene::CreateNode("camera");
        node.SetPositionAndRotation({0, 10, -10}, Quat::Euler({45, 0, 0}));
        camera = &node.AddComponent<Camera>();
    }
    Vec2 At(Vec3 point) const {
        const Vec3 s = camera->WorldToScreenPoint(point);
        return {s.x, s.y};
    }

    engine::World world;
    Camera* camera = nullptr;
};

TEST_F(GizmoDrag, AnArrowMovesAlongItsAxisInWholeSteps) {
    const Vec3 origin{1.2f, 0, -0.3f};  // off the grid: it keeps its offset from it
    std::optional<MoveDrag> drag =
        MoveDrag::Begin(*camera, origin, GizmoHandle::X, At(origin + Vec3{0.5f, 0, 0}));
    ASSERT_TRUE(drag);
    const Vec2 there = At(origin + Vec3{2.65f, 0, 0});
    EXPECT_EQ(drag->Offset(*camera, there, 0.5f), (Vec3{2, 0, 0}));
    EXPECT_NEAR(drag->Offset(*camera, there, 0)->x, 2.15f, 1e-3);
    EXPECT_EQ(drag->Offset(*camera, At(origin + Vec3{-0.8f, 0, 0}), 0.5f), (Vec3{-1.5f, 0, 0}));
}

TEST_F(GizmoDrag, TheGroundSquareSlidesOverTheFloorOnBothAxes) {
    const Vec3 origin{0, 0, 4};
    std::optional<MoveDrag> drag =
        MoveDrag::Begin(*camera, origin, GizmoHandle::Ground, At(origin + Vec3{1, 0, 1}));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->Offset(*camera, At(origin + Vec3{2.2f, 0, -0.4f}), 0.5f), (Vec3{1, 0, -1.5f}));
}

TEST_F(GizmoDrag, AnArrowPointingAtTheCameraCannotBeTaken) {
    SceneNode& node = camera->Node();
    node.SetPositionAndRotation({0, 10, 0}, Quat::Euler({90, 0, 0}));  // straight down, along Y
    EXPECT_FALSE(MoveDrag::Begin(*camera, {}, GizmoHandle::Y, At({0, 0.5f, 0})));
}

TEST_F(GizmoDrag, ARingTurnsInSnapSteps) {
    const float radius = 2;
    const auto onRing = [&](float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        return At({radius * std::sin(a), 0, radius * std::cos(a)});  // from +Z towards +X
    };
    std::optional<TurnDrag> drag = TurnDrag::Begin(*camera, {}, GizmoHandle::Y, onRing(0));
    ASSERT_TRUE(drag);
    EXPECT_FLOAT_EQ(drag->Follow(*camera, onRing(40), 15), 45);
    EXPECT_NEAR(drag->Follow(*camera, onRing(40), 0), 40, 1e-2);
    // Round more than once, in steps short enough to follow.
    for (float d = 40; d <= 370; d += 30) drag->Follow(*camera, onRing(d), 15);
    EXPECT_FLOAT_EQ(drag->Follow(*camera, onRing(370), 15), 375);
    // And back past the start.
    for (float d = 370; d >= -50; d -= 30) drag->Follow(*camera, onRing(d), 15);
    EXPECT_FLOAT_EQ(drag->Follow(*camera, onRing(-50), 15), -45);
}

TEST_F(GizmoDrag, TheHandleUnderThePointerIsTheOneTaken) {
    const std::optional<GizmoView> view = GizmoView::At(*camera, {0, 0, 2});
    ASSERT_TRUE(view);
    const MoveGizmo arrows(*view);
    EXPECT_EQ(arrows.HandleAt(arrows.ArrowTip(GizmoHandle::X)), GizmoHandle::X);
    // Up and away both run up the screen from the front; each tip takes its own arrow.
    EXPECT_EQ(arrows.HandleAt(arrows.ArrowTip(GizmoHandle::Y)), GizmoHandle::Y);
    EXPECT_EQ(arrows.HandleAt(arrows.ArrowTip(GizmoHandle::Z)), GizmoHandle::Z);
    const std::array<Vec2, 4> square = arrows.GroundSquare();
    EXPECT_EQ(arrows.HandleAt((square[0] + square[2]) * 0.5f), GizmoHandle::Ground);
    EXPECT_EQ(arrows.HandleAt(view->Center() + Vec2{-200, 200}), GizmoHandle::None);
    const RotateGizmo rings(*view);
    // Half way between the points the rings share.
    EXPECT_EQ(rings.HandleAt(rings.RingPoint(GizmoHandle::Y, 8)), GizmoHandle::Y);
    // Handles keep their size on screen however far the gizmo is.
    const std::optional<GizmoView> far = GizmoView::At(*camera, {0, 0, 40});
    const Vec2 tip = MoveGizmo(*far).ArrowTip(GizmoHandle::X) - far->Center();
    EXPECT_NEAR(tip.Magnitude(), MoveGizmo::kArrowPixels, MoveGizmo::kArrowPixels * 0.1);
}

}  // namespace
