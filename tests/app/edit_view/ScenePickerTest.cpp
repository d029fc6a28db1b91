// A click in the editor's view selects what the ray under it meets first: the colliders as the
// physics step measures them and the renderers' meshes, on active nodes only.

#include <gtest/gtest.h>

#include <functional>

#include "app/edit_view/ScenePicker.h"
#include "engine/core/World.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

// Casts single rays at small scenes and checks which node is met and how far away. A table gives
// each case a shape, a ray and a distance; the parameterised test makes a new world, lets the case
// dress one node at the origin and compares the hit. The world is constructed before any node, as
// Scene::CreateNode is not handed one. A last test lays a trigger over a floor, to check that the
// nearer shape wins and that the two kinds of bounds differ.
struct PickCase {
    const char* name;
    std::function<void(SceneNode&)> build;  // puts a shape on the node, which stands at the origin
    Ray ray;
    std::optional<float> distance;  // where the ray meets it; nothing: a miss
};

// GoogleTest finds this by the argument's type and prints the name in a failure in place of the
// struct's raw bytes. It has to stay in the same namespace as PickCase.
void PrintTo(const PickCase& c, std::ostream* out) {
    *out << c.name;
}

// Starts at height 10 and points straight down, so the expected distance is 10 minus the height of
// the shape's top.
const Ray kDown{{0, 10, 0}, {0, -1, 0}};

class PickNodeTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickNodeTest, MeetsTheShapeWhereItIs) {
    engine::World world;
    // The search starts at the root, and the shape sits on a child, so a hit has to name the child
    // and not the node the search was given.
    SceneNode& root = Scene::CreateNode("root");
    SceneNode& node = Scene::CreateNode("shape", &root);
    GetParam().build(node);
    const std::optional<PickHit> hit = PickNode(GetParam().ray, root);
    // Once both sides agree, a hit means that the case has a distance to read below, and a miss
    // has nothing more to check.
    ASSERT_EQ(hit.has_value(), GetParam().distance.has_value());
    if (!hit) return;
    EXPECT_EQ(hit->node, &node);
    // A flat mesh is met at its millimetre of thickness.
    EXPECT_NEAR(hit->distance, *GetParam().distance, 2e-3);
}

// The last argument names each test after its case. GoogleTest wants these names unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PickNodeTest,
    testing::Values(PickCase{"BoxColliderTop",
                             [](SceneNode& n) {
                                 // The size is the full edge, so the top is at 2 / 2 = 1 and the
                                 // distance is 10 - 1 = 9.
                                 n.AddComponent<BoxCollider>().size = {2, 2, 2};
                             },
                             kDown, 9.0f},
                    PickCase{"BoxColliderOffCentre",
                             [](SceneNode& n) {
                                 auto& box = n.AddComponent<BoxCollider>();
                                 // The centre lifts the box: its top is at 0.5 + 1 / 2 = 1, which
                                 // gives 9. With the centre ignored the distance would be 9.5.
                                 box.center = {0, 0.5f, 0};
                                 box.size = {2.6f, 1, 2.6f};
                             },
                             kDown, 9.0f},
                    PickCase{"TurnedBoxSeenEdgeOn",
                             [](SceneNode& n) {
                                 // Turned by 45 degrees, the box points a vertical edge at the
                                 // ray. That edge is at x = -1.414, so it is met at about 8.586,
                                 // where the unturned box would be met at 9.
                                 n.SetLocalRotation(Quat::Euler({0, 45, 0}));
                                 n.AddComponent<BoxCollider>().size = {2, 2, 2};
                             },
                             Ray{{-10, 0, 0}, {1, 0, 0}}, 10.0f - std::sqrt(2.0f)},
                    PickCase{"SphereCollider",
                             [](SceneNode& n) { n.AddComponent<SphereCollider>().radius = 1; }, kDown, 9.0f},
                    PickCase{"CapsuleColliderEnd",
                             [](SceneNode& n) {
                                 auto& capsule = n.AddComponent<CapsuleCollider>();
                                 capsule.radius = 0.5f;
                                 // The height includes the round ends: the top is at 4 / 2 = 2,
                                 // which gives 8. Were the radius added on top, it would be 7.5.
                                 capsule.height = 4;
                             },
                             kDown, 8.0f},
                    PickCase{"CapsuleColliderSide",
                             [](SceneNode& n) {
                                 auto& capsule = n.AddComponent<CapsuleCollider>();
                                 capsule.radius = 0.5f;
                                 // The straight part reaches up to 2 - 0.5 = 1.5, so a ray at
                                 // height 1 meets the side at the full radius, x = -0.5, after
                                 // 9.5.
                                 capsule.height = 4;
                             },
                             Ray{{-10, 1, 0}, {1, 0, 0}}, 9.5f},
                    PickCase{"FlatPlaneRenderer",
                             [](SceneNode& n) {
                                 // Scale widens the plane without lifting it, so it is met at
                                 // about height 0.
                                 n.SetLocalScale({4, 1, 4});
                                 n.AddComponent<Renderer>().mesh = PrimitiveMesh::Plane;
                             },
                             kDown, 10.0f},
                    PickCase{"ScaledBoxRenderer",
                             [](SceneNode& n) {
                                 // A renderer with no mesh set is a box one unit across; doubled,
                                 // its top is at 1 and the distance 9. Without the scale it would
                                 // be 9.5.
                                 n.SetLocalScale({2, 2, 2});
                                 n.AddComponent<Renderer>();
                             },
                             kDown, 9.0f},
                    PickCase{"CylinderRendererIsTwoHigh",
                             [](SceneNode& n) { n.AddComponent<Renderer>().mesh = PrimitiveMesh::Cylinder; },
                             kDown, 9.0f},
                    PickCase{"Beside",
                             [](SceneNode& n) {
                                 // The box ends at x = 1 and the ray comes down at x = 5.
                                 n.AddComponent<BoxCollider>().size = {2, 2, 2};
                             },
                             Ray{{5, 10, 0}, {0, -1, 0}}, std::nullopt},
                    PickCase{"Behind",
                             [](SceneNode& n) {
                                 // The ray starts above the box and points up. The line through it
                                 // crosses the box, but only behind its start.
                                 n.AddComponent<BoxCollider>().size = {2, 2, 2};
                             },
                             Ray{{0, 10, 0}, {0, 1, 0}}, std::nullopt},
                    PickCase{"FromInside",
                             [](SceneNode& n) {
                                 // The box reaches 20 each way and so holds the ray's start at
                                 // height 10. A shape the ray starts in is not a hit, so a volume
                                 // around the camera does not catch the click.
                                 n.AddComponent<BoxCollider>().size = {40, 40, 40};
                             },
                             kDown, std::nullopt},
                    PickCase{"InactiveNode",
                             [](SceneNode& n) {
                                 n.AddComponent<BoxCollider>().size = {2, 2, 2};
                                 // This is the box that is met at 9 in the first case, so the
                                 // inactive node alone makes it a miss.
                                 n.SetActive(false);
                             },
                             kDown, std::nullopt},
                    PickCase{"DisabledCollider",
                             [](SceneNode& n) { n.AddComponent<BoxCollider>().SetEnabled(false); }, kDown,
                             std::nullopt},
                    PickCase{"ComposedRendererItself",
                             [](SceneNode& n) { n.AddComponent<Renderer>().mesh = PrimitiveMesh::Composed; },
                             kDown, std::nullopt}),
    [](const testing::TestParamInfo<PickCase>& c) { return std::string(c.param.name); });

TEST(PickNode, TheNearestShapeWinsAndTheFloorUnderItDoesNot) {
    engine::World world;
    SceneNode& level = Scene::CreateNode("level");
    SceneNode& floor = Scene::CreateNode("floor", &level);
    // Lowered by half its height of 1, so that the floor's top lies at exactly 0.
    floor.SetLocalPosition({0, -0.5f, 0});
    auto& ground = floor.AddComponent<BoxCollider>();
    ground.walkable = true;
    ground.size = {16, 1, 18};
    SceneNode& zone = Scene::CreateNode("zone", &level);
    zone.SetLocalPosition({2, 0, 2});
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = {0, 0.5f, 0};
    // Around the zone's position this covers x and z from 0.7 to 3.3 and heights from 0 to 1.
    trigger.size = {2.6f, 1, 2.6f};

    // This ray passes through both shapes: the trigger's top after 9, the floor after 10.
    EXPECT_EQ(PickNode({{2, 10, 2}, {0, -1, 0}}, level)->node, &zone);
    // x = -4 is outside the trigger, so the same kind of ray reaches the floor.
    EXPECT_EQ(PickNode({{-4, 10, 2}, {0, -1, 0}}, level)->node, &floor);
    const std::optional<Bounds> floors = FloorBounds(level);
    ASSERT_TRUE(floors);
    // Half of the floor's width of 16, as the floor stands at x = 0.
    EXPECT_FLOAT_EQ(floors->max.x, 8);
    EXPECT_FLOAT_EQ(floors->max.y, 0);  // the trigger above the floor is no floor
    // The bounds of all shapes take in the trigger too, whose top is at 1.
    EXPECT_FLOAT_EQ(ShapeBounds(level)->max.y, 1);
}

}  // namespace
