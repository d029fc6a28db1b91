// The character motor in a small yard: a floor box whose top is at y = 0.5, walls on it, and
// the motor driven by fixed inputs for whole physics steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "platform/CharacterMotor.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

constexpr float kPhysicsStep = 0.02f;
constexpr float kFloorTop = 0.5f;
constexpr float kTolerance = 1e-3f;

class Yard : public testing::Test {
protected:
    Yard() {
        world.AddSystem<engine::PhysicsSystem>();
        Box({0, 0, 0}, {10, 1, 10}).walkable = true;  // x and z in [-5, 5]
        character.SetPosition({0, kFloorTop, 0});
        character.AddComponent<CapsuleCollider>().center = {0, 1, 0};  // its own body never blocks it
        motor.radius = 0.5f;
    }
    BoxCollider& Box(Vec3 center, Vec3 size, float yawDegrees = 0) {
        SceneNode& node = Scene::CreateNode("box");
        node.SetPositionAndRotation(center, Quat::AngleAxis(yawDegrees, Vec3::Up()));
        auto& box = node.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    void Run(Vec3 move, float seconds, Vec3 look = {}) {
        motor.SetInputs(move, look);
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kPhysicsStep)); i < n; ++i)
            world.Step(kPhysicsStep);
    }
    Vec3 Where() const { return character.Position(); }

    engine::World world;
    SceneNode& character = Scene::CreateNode("character");
    CharacterMotor& motor = character.AddComponent<CharacterMotor>();
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

TEST_F(Yard, TheVelocityIsTheMoveVectorTimesMaxSpeed) {
    motor.maxSpeed = 2;
    Run({0.5f, 7, 0}, 1);  // the vertical part is ignored
    ExpectNear(Where(), {1, kFloorTop, 0});
    Run({0, 0, -1.5f}, 1);  // longer than 1 runs faster than maxSpeed
    ExpectNear(Where(), {1, kFloorTop, -3});
}

TEST_F(Yard, NonFiniteInputsMoveNothing) {
    Run({NAN, 0, INFINITY}, 0.2f, {NAN, 0, NAN});
    ExpectNear(Where(), {0, kFloorTop, 0});
    ExpectNear(motor.Forward(), Vec3::Forward());
}

struct WallCase {
    const char* name;
    Vec3 center, size;
    float yaw;
    Vec3 move;
    Vec3 expected;  // after one second at maxSpeed 1
};
void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.name;
}

class WallSlide : public Yard, public testing::WithParamInterface<WallCase> {};

// A diagonal move into a wall loses the part into the wall and keeps the part along it.
TEST_P(WallSlide, KeepsThePartAlongTheWall) {
    const WallCase& c = GetParam();
    Box(c.center, c.size, c.yaw);
    motor.maxSpeed = 1;
    Run(c.move, 1);
    ExpectNear(Where(), c.expected);
}

constexpr float kHalfSqrt2 = 0.70710678f;
INSTANTIATE_TEST_SUITE_P(
    Walls, WallSlide,
    testing::Values(
        // Face at x = 0.7: the body stops at 0.2 and slides on along +z.
        WallCase{"FacingPlusX",
                 {1.2f, 1.5f, 0},
                 {1, 2, 8},
                 0,
                 {kHalfSqrt2, 0, kHalfSqrt2},
                 {0.2f, kFloorTop, kHalfSqrt2}},
        WallCase{"FacingMinusZ",
                 {0, 1.5f, -1},
                 {8, 2, 0.2f},
                 0,
                 {-kHalfSqrt2, 0, -kHalfSqrt2},
                 {-kHalfSqrt2, kFloorTop, -0.4f}},
        // A thin wall turned 45 degrees, its face 0.6 from the start: a move along +x meets it
        // at x = 0.1 * sqrt(2) and goes on along the face at half the rate in x and in z.
        WallCase{"TurnedWall",
                 {0.7f * kHalfSqrt2, 1.5f, -0.7f * kHalfSqrt2},
                 {0.2f, 2, 8},
                 45,
                 {1, 0, 0},
                 {0.570711f, kFloorTop, 0.429289f}},
        // A low kerb under the step height is walked over.
        WallCase{"LowKerb", {0.8f, kFloorTop + 0.1f, 0}, {0.4f, 0.2f, 8}, 0, {1, 0, 0}, {1, kFloorTop, 0}}));

TEST_F(Yard, AnOverlappingPostPushesTheBodyOut) {
    SceneNode& post = Scene::CreateNode("post");
    post.SetPosition({0.3f, 1.5f, 0});
    auto& capsule = post.AddComponent<CapsuleCollider>();
    capsule.radius = 0.25f;
    Run({}, kPhysicsStep);
    ExpectNear(Where(), {0.3f - 0.75f, kFloorTop, 0});
}

// The whole body stays on the floor: its rim, 0.5 from the feet, stops on the edge.
TEST_F(Yard, AtTheFloorEdgeTheMoveIsClippedAndSlidesAlongIt) {
    Run({1, 0, 0}, 3);  // 15 m towards +x
    ExpectNear(Where(), {4.5f, kFloorTop, 0});
    Run({kHalfSqrt2, 0, kHalfSqrt2}, 0.4f);
    ExpectNear(Where(), {4.5f, kFloorTop, 5 * 0.4f * kHalfSqrt2});
    Run({1, 0, 1}, 3);  // into the corner
    ExpectNear(Where(), {4.5f, kFloorTop, 4.5f});
}

TEST_F(Yard, WalksAcrossNeighbouringFloorsAndStepsUpALowLedge) {
    Box({10, 0, 0}, {10, 1, 10}).walkable = true;     // continues the yard to x = 15
    Box({20, 0.2f, 0}, {10, 1, 10}).walkable = true;  // 0.2 higher, on to x = 25
    Box({30, 2, 0}, {10, 1, 10}).walkable = true;     // far too high to step onto
    Run({1, 0, 0}, 10);
    ExpectNear(Where(), {24.5f, kFloorTop + 0.2f, 0});
}

// A narrower floor beyond the yard's edge is entered only where the body fits on it, and
// the body follows its edges from the yard's corner on.
TEST_F(Yard, EntersANarrowerNeighbourOnlyWhereTheWholeBodyFits) {
    Box({10, 0, 0}, {10, 1, 4}).walkable = true;  // x in [5, 15], z in [-2, 2]
    character.SetPosition({0, kFloorTop, 4});
    Run({1, 0, 0}, 3);
    ExpectNear(Where(), {4.5f, kFloorTop, 4});
    Run({1, 0, -1}, 10);
    ExpectNear(Where(), {14.5f, kFloorTop, -1.5f});
}

// Where the neighbour's edge meets the yard's, the outline turns inwards; the body comes
// round that corner without it ever reaching into the body.
TEST_F(Yard, KeepsItsRadiusFromTheInnerCornerWhereTwoFloorsMeet) {
    Box({10, 0, 0}, {10.4f, 1, 4}).walkable = true;  // x in [4.8, 15.2], z in [-2, 2]
    const Vec2 corner{5, 2};
    character.SetPosition({10, kFloorTop, 0});
    motor.SetInputs({-1, 0, 1}, {});
    float nearest = INFINITY;
    for (int i = 0; i < 250; ++i) {
        world.Step(kPhysicsStep);
        nearest = std::min(nearest, std::hypot(Where().x - corner.x, Where().z - corner.y));
    }
    ExpectNear(Where(), {-4.5f, kFloorTop, 4.5f});
    EXPECT_GE(nearest, motor.radius - kTolerance);
}

TEST(CharacterMotor, WithNoFloorAtAllMovesFreelyAtItsHeight) {
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    SceneNode& character = Scene::CreateNode("character");
    character.SetPosition({0, 3, 0});
    auto& motor = character.AddComponent<CharacterMotor>();
    motor.SetInputs({1, 0, 0}, {});
    for (int i = 0; i < 50; ++i) world.Step(kPhysicsStep);
    ExpectNear(character.Position(), {motor.maxSpeed, 3, 0});
}

struct TurnCase {
    const char* name;
    float turnSpeed;
    Vec3 look;
    float seconds;
    float expectedYaw;  // degrees from +z towards +x
};
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class Turning : public Yard, public testing::WithParamInterface<TurnCase> {};

TEST_P(Turning, TurnsTowardsTheLookVectorAtItsRate) {
    const TurnCase& c = GetParam();
    motor.turnSpeed = c.turnSpeed;
    Run({}, c.seconds, c.look);
    float yaw = std::atan2(motor.Forward().x, motor.Forward().z) * 180.0f / std::numbers::pi_v<float>;
    EXPECT_NEAR(yaw, c.expectedYaw, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Looks, Turning,
                         testing::Values(TurnCase{"HalfWay", 90, {1, 0, 0}, 0.5f, 45},
                                         TurnCase{"ArrivesAndStays", 90, {3, 1, 0}, 2, 90},
                                         TurnCase{"TheShortWayRound", 90, {-1, 0, 0}, 0.5f, -45},
                                         TurnCase{"ZeroLookKeepsTheFacing", 90, {0, 0, 0}, 1, 0},
                                         TurnCase{"NoRateTurnsAtOnce", 0, {-1, 0, 0}, kPhysicsStep, -90}));

}  // namespace
