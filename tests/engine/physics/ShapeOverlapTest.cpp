// The exact overlap tests, on colliders placed, turned and scaled by their nodes.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/physics/ShapeOverlap.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

using Make = std::function<engine::WorldShape()>;

// Returns a builder, not a shape. The case table is made outside the test body, where the test's
// World does not exist yet, and nodes have to be created inside that World. Capturing by copy
// keeps the arguments alive until then.
Make Box(Vec3 at, Vec3 size, float yaw = 0, Vec3 scale = Vec3::One()) {
    return [=] {
        SceneNode& n = Scene::CreateNode("box");
        n.SetPositionAndRotation(at, Quat::AngleAxis(yaw, Vec3::Up()));
        n.SetLocalScale(scale);
        auto& box = n.AddComponent<BoxCollider>();
        box.size = size;
        return engine::ShapeOf(box);
    };
}
// The node's scale has to widen the radius: in the ScaledSphere case, 0.5 at scale 3 reaches 1.5,
// past the other sphere's near side at 1.4.
Make Sphere(Vec3 at, float radius, Vec3 scale = Vec3::One()) {
    return [=] {
        SceneNode& n = Scene::CreateNode("sphere");
        n.SetPosition(at);
        n.SetLocalScale(scale);
        auto& sphere = n.AddComponent<SphereCollider>();
        sphere.radius = radius;
        return engine::ShapeOf(sphere);
    };
}
// Upright unless tipped over about z by `tilt` degrees.
Make Capsule(Vec3 at, float radius, float height, float tilt = 0) {
    return [=] {
        SceneNode& n = Scene::CreateNode("capsule");
        n.SetPositionAndRotation(at, Quat::AngleAxis(tilt, Vec3::Forward()));
        auto& capsule = n.AddComponent<CapsuleCollider>();
        capsule.radius = radius;
        capsule.height = height;
        return engine::ShapeOf(capsule);
    };
}

// Holds two builders, run inside the test, and the answer expected for the shapes they give.
struct Case {
    const char* name;
    Make a, b;
    bool overlap;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ShapeOverlap : public testing::TestWithParam<Case> {};

TEST_P(ShapeOverlap, MatchesTheGeometry) {
    // Has to come before the builders run, since they create nodes.
    engine::World world;
    engine::WorldShape a = GetParam().a(), b = GetParam().b();
    EXPECT_EQ(engine::Overlaps(a, b), GetParam().overlap);
    // Overlap does not depend on order, so swapping the arguments must give the same answer for
    // mixed shapes too.
    EXPECT_EQ(engine::Overlaps(b, a), GetParam().overlap);
}

// Many cases come in pairs just either side of contact. A sphere at 1.3, 1.3 is 0.3 * sqrt(2) =
// 0.424 from the box corner, beyond its radius of 0.4, while at 1.25 the distance is 0.354. The
// turned boxes face to face are 1.6 * sqrt(2) = 2.26 apart with faces 1 from each centre, so they
// miss. A corner reaching 1.414 towards a face at 1.3 hits. The crossed capsules meet while their
// axes are less than 0.2 + 0.2 apart.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ShapeOverlap,
    testing::Values(
        Case{"BoxesSideBySide", Box({0, 0, 0}, {2, 2, 2}), Box({1.9f, 0, 0}, {2, 2, 2}), true},
        Case{"BoxesApart", Box({0, 0, 0}, {2, 2, 2}), Box({2.1f, 0, 0}, {2, 2, 2}), false},
        // Turned boxes whose world boxes overlap while their faces stay apart.
        Case{"TurnedBoxesFaceToFace", Box({0, 0, 0}, {2, 2, 2}, 45), Box({1.6f, 0, 1.6f}, {2, 2, 2}, 45),
             false},
        Case{"TurnedBoxesCornerIntoFace", Box({0, 0, 0}, {2, 2, 2}, 45), Box({2.3f, 0, 0}, {2, 2, 2}), true},
        Case{"FlatTriggerUnderACapsule", Box({0, 0, 0}, {3, 0, 3}), Capsule({1, 1, 1}, 0.5f, 2), true},
        Case{"ScaledBoxReachesFurther", Box({0, 0, 0}, {1, 1, 1}, 0, {4, 1, 1}), Sphere({2.2f, 0, 0}, 0.3f),
             true},
        Case{"SphereNearABoxCorner", Box({0, 0, 0}, {2, 2, 2}), Sphere({1.3f, 1.3f, 0}, 0.4f), false},
        Case{"SphereOnABoxCorner", Box({0, 0, 0}, {2, 2, 2}), Sphere({1.25f, 1.25f, 0}, 0.4f), true},
        Case{"SphereInsideABox", Box({0, 0, 0}, {4, 4, 4}), Sphere({0.5f, 0, 0}, 0.1f), true},
        Case{"ScaledSphere", Sphere({0, 0, 0}, 0.5f, {3, 1, 1}), Sphere({1.9f, 0, 0}, 0.5f), true},
        Case{"SpheresApart", Sphere({0, 0, 0}, 0.5f), Sphere({1.1f, 0, 0}, 0.5f), false},
        Case{"CapsuleEndOverASphere", Capsule({0, 0, 0}, 0.5f, 3), Sphere({0, 1.9f, 0}, 0.5f), true},
        Case{"SphereBesideACapsule", Capsule({0, 0, 0}, 0.5f, 3), Sphere({1.1f, 0.5f, 0}, 0.5f), false},
        Case{"CrossedCapsules", Capsule({0, 0, 0}, 0.2f, 4), Capsule({0, 0, 0.35f}, 0.2f, 4, 90), true},
        Case{"CrossedCapsulesApart", Capsule({0, 0, 0}, 0.2f, 4), Capsule({0, 0, 0.45f}, 0.2f, 4, 90), false},
        Case{"CapsuleAlongABoxEdge", Box({0, 0, 0}, {2, 2, 2}), Capsule({1.3f, 0, 1.3f}, 0.4f, 6), false},
        Case{"CapsuleTouchingABoxEdge", Box({0, 0, 0}, {2, 2, 2}), Capsule({1.25f, 0, 1.25f}, 0.4f, 6), true},
        Case{"LyingCapsuleOverABox", Box({0, 0, 0}, {2, 2, 2}), Capsule({0, 1.35f, 0}, 0.4f, 6, 90), true}));

}  // namespace
