// The shortcuts the crowd step takes to an agent node's pose must agree with the node's own.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/navigation/AgentPose.h"
#include "engine/navigation/LevelFacing.h"
#include "platform/Scene.h"

namespace {

// The same turn (a quaternion and its negative are one turn), and a unit quaternion.
void ExpectSameTurn(Quat expected, Quat actual) {
    for (Vec3 axis : {Vec3::Forward(), Vec3::Right(), Vec3::Up()})
        EXPECT_LT(Distance(actual * axis, expected * axis), 1e-6f);
    EXPECT_NEAR(actual.x * actual.x + actual.y * actual.y + actual.z * actual.z + actual.w * actual.w, 1.0f,
                1e-6f);
}

TEST(LevelFacing, IsTheLookRotationOfALevelDirection) {
    // All round, with the turns on either side of 120 degrees and straight back.
    for (float degrees : {0.0f, 15.0f, 90.0f, 119.9f, 120.0f, 120.1f, 179.99f, 180.0f, 180.01f, 240.0f,
                          270.0f, 300.0f, 359.0f}) {
        SCOPED_TRACE(degrees);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        for (float speed : {0.1f, 3.5f, 40.0f}) {
            const float x = speed * std::sin(radians), z = speed * std::cos(radians);
            ExpectSameTurn(Quat::LookRotation({x, 0, z}), engine::LevelFacing(x, z));
        }
    }
}

TEST(AgentPose, IsTheNodesWorldPose) {
    engine::World world;
    SceneNode& root = Scene::CreateNode("Root");
    root.SetPosition({3, 1, -2});
    root.SetRotation(Quat::Euler({10, 40, 0}));
    root.SetLocalScale({2, 1, 0.5f});
    SceneNode& holder = root.CreateChild("Holder");
    holder.SetLocalPosition({1, 0, 4});
    holder.SetLocalRotation(Quat::Euler({0, -75, 5}));
    SceneNode& agent = holder.CreateChild("Agent");
    agent.SetLocalPosition({-2, 0.5f, 1});
    agent.SetLocalRotation(Quat::Euler({0, 30, 0}));

    for (const SceneNode* node : {&root, &holder, &agent}) {
        SCOPED_TRACE(node->Name());
        // Read before the node's own world matrix is computed, as the crowd step reads it.
        const Vec3 position = engine::WorldPositionOf(*node);
        const Quat rotation = engine::WorldRotationOf(*node);
        EXPECT_LT(Distance(position, node->Position()), 1e-5f);
        EXPECT_EQ(rotation, node->Rotation());
    }
}

}  // namespace
