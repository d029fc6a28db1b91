// The destination setter: the agent heads for the target node and plans again when it moves.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "tests/engine/navigation/NavigationScene.h"

namespace {

// Runs a follower whose destination comes from a target node rather than from direct calls. The
// setter passes the target's position to the agent on its own node, and the tests move or swap the
// target and watch the agent's reached flag and destination. The floor must exist before Rescan,
// and Rescan must come before the walk.
TEST(DestinationSetter, NewTargetClearsReachedAtOnce) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    SceneNode& first = s.Marker("First", {-2, 0, 0});
    SceneNode& second = s.Marker("Second", {4, 0, 3});
    NavigationAgent& agent = s.Follower("Drone", {-6, 0, 0}, first);
    Navigation::Rescan();
    ASSERT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));

    agent.Node().GetComponent<DestinationSetter>()->SetTarget(&second);
    // No step has run since SetTarget, so the call itself must clear the flag; otherwise a caller
    // polling it would see the old arrival.
    EXPECT_FALSE(agent.ReachedDestination());
    EXPECT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));
    EXPECT_LE(FlatDistance(agent.Node().Position(), second.Position()), 0.1f + 1e-4f);
}

TEST(DestinationSetter, FollowsTheTargetWhenItMovesFarEnough) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    SceneNode& target = s.Marker("Target", {2, 0, 0});
    NavigationAgent& agent = s.Follower("Drone", {-6, 0, 0}, target);
    Navigation::Rescan();
    ASSERT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));

    // Within the repath distance the agent keeps its destination and stays arrived.
    target.SetPosition({2.1f, 0, 0});
    // A move of 0.1 is too small to plan again, so the destination stays at x = 2, not 2.1.
    s.world.Step(kFrame);
    EXPECT_TRUE(agent.ReachedDestination());
    EXPECT_EQ(agent.Destination(), (Vec3{2, 0, 0}));

    target.SetPosition({2, 0, 6});
    // One frame is enough for the setter to notice a move of 6 and clear the arrival.
    s.world.Step(kFrame);
    EXPECT_FALSE(agent.ReachedDestination());
    EXPECT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));
    EXPECT_LE(FlatDistance(agent.Node().Position(), target.Position()), 0.1f + 1e-4f);
}

TEST(DestinationSetter, WithoutAnAgentOnItsNodeSaysSo) {
    engine::LogCapture log;
    NavigationScene s;
    // A marker carries no agent, so the setter has nothing to steer.
    s.Marker("Lonely", {}).AddComponent<DestinationSetter>();
    s.world.Step(kFrame);
    EXPECT_TRUE(
        log.HasError("Navigation: the destination setter on 'Lonely' has no NavigationAgent on its node"));
}

}  // namespace
