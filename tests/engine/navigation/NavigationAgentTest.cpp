// Agents walking the grid: around obstacles, at the speed they are given, stopping, being
// moved, and leaving the crowd with their node.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/engine/navigation/NavigationScene.h"

namespace {

// What stands between the agent and its target, and whether the agent must walk around it.
struct BlockCase {
    const char* name;
    // Runs after the block is built and before the scan, so whatever it changes on the block is
    // already in place when the grid is made.
    std::function<void(SceneNode& block)> prepare;
    // True when the walk must bend round the block, false when the agent must go straight through
    // the place where it stands.
    bool detours;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkPastBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(WalkPastBlock, ReachesTargetAroundObstaclesOnly) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    // The block covers x from -1 to 1 and z from -3 to 3, squarely across the straight line from
    // the agent at x = -6 to the target at x = 6.
    SceneNode& block = s.Block("Block", {0, 0, 0}, {2, 1, 6});
    GetParam().prepare(block);
    SceneNode& target = s.Marker("Target", {6, 0, 0});
    NavigationAgent& agent = s.Follower("Drone", {-6, 0, 0}, target);
    Navigation::Rescan();

    float widest = 0;
    bool enteredBlock = false;
    // The per-frame callback runs before the arrival check, so the frame in which the agent
    // arrives is measured too.
    bool reached = s.RunUntil(
        10, [&] { return agent.ReachedDestination(); },
        [&] {
            Vec3 p = agent.Node().Position();
            widest = std::max(widest, std::fabs(p.z));
            // Taken into the block's own space, the position can be tested against the half sizes
            // 1 and 3 even when the block is turned. Height is left out of the test.
            Vec3 inBlock = block.InverseTransformPoint(p);
            enteredBlock = enteredBlock || (std::fabs(inBlock.x) < 1 && std::fabs(inBlock.z) < 3);
        });

    EXPECT_TRUE(reached);
    EXPECT_LE(FlatDistance(agent.Node().Position(), target.Position()), 0.1f + 1e-4f);
    // A detour has to pass an end of the block, so it swings out beyond 3 m. Without one the agent
    // must keep to the line z = 0 within 5 cm, which shows that the collider left no trace in the
    // grid.
    if (GetParam().detours) {
        EXPECT_FALSE(enteredBlock);
        EXPECT_GT(widest, 3.0f);
    } else {
        EXPECT_LT(widest, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colliders, WalkPastBlock,
    testing::Values(BlockCase{"Obstacle", [](SceneNode&) {}, true},
                    BlockCase{"Trigger",
                              [](SceneNode& b) { b.GetComponent<BoxCollider>()->isTrigger = true; }, false},
                    BlockCase{"DisabledCollider",
                              [](SceneNode& b) { b.GetComponent<BoxCollider>()->SetEnabled(false); }, false},
                    BlockCase{"Excluded", [](SceneNode& b) { b.AddComponent<PathGridExclude>(); }, false},
                    BlockCase{"RotatedObstacle",
                              [](SceneNode& b) {
                                  // Turned by 30 degrees, the block's outermost corners lie at |z|
                                  // = 1 * sin 30 + 3 * cos 30, about 3.1, so the 3 m limit on the
                                  // detour holds for this case as well.
                                  b.SetRotation(Quat::Euler({0, 30, 0}));
                              },
                              true}));

// Speeds in metres per second, before and after the change.
struct SpeedChange {
    float from, to;
};
class MaxSpeed : public testing::TestWithParam<SpeedChange> {};

// Compares the length of two successive frames, one on either side of the change. For {2, 4} they
// must be 2/60 = 0.033 m and 4/60 = 0.067 m, each within one percent, so a speed that ramped up
// over several frames would fail.
TEST_P(MaxSpeed, ChangeMidPathTakesEffectAtTheNextFrame) {
    NavigationScene s;
    s.Floor("Floor", -20, -2, 20, 2);
    NavigationAgent& agent = s.Agent("Drone", {-15, 0, 0});
    agent.SetMaxSpeed(GetParam().from);
    agent.SetDestination({15, 0, 0});
    Navigation::Rescan();
    // One second brings the agent up to speed. Even at 4 m/s it has then covered at most about 4 m
    // of the 30 m walk, so arrival cannot disturb the measured steps.
    s.Run(1);

    auto stepDistance = [&] {
        Vec3 before = agent.Node().Position();
        s.world.Step(kFrame);
        return FlatDistance(agent.Node().Position(), before);
    };
    // This is the step before the change, not necessarily the shorter one: in the {4, 1} case it
    // is four times as long as the next.
    float slow = stepDistance();
    agent.SetMaxSpeed(GetParam().to);
    float fast = stepDistance();

    EXPECT_NEAR(slow, GetParam().from * kFrame, 0.01f * GetParam().from * kFrame);
    EXPECT_NEAR(fast, GetParam().to * kFrame, 0.01f * GetParam().to * kFrame);
    EXPECT_FLOAT_EQ(agent.MaxSpeed(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Changes, MaxSpeed, testing::Values(SpeedChange{2, 4}, SpeedChange{4, 1}));

// The agents start 2 m apart but must all end within 0.1 m of one point, so those already standing
// there must not hold the later ones off.
TEST(NavigationAgent, AgentsSharingATargetAllArrive) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    SceneNode& target = s.Marker("Target", {6, 0, 0});
    NavigationAgent* agents[] = {&s.Follower("A", {-6, 0, -2}, target), &s.Follower("B", {-6, 0, 0}, target),
                                 &s.Follower("C", {-6, 0, 2}, target)};
    Navigation::Rescan();

    // The condition asks for all three in the same frame, so an agent that has arrived must still
    // count as arrived when the last one comes in.
    bool allReached = s.RunUntil(10, [&] {
        return std::all_of(std::begin(agents), std::end(agents),
                           [](auto* a) { return a->ReachedDestination(); });
    });

    EXPECT_TRUE(allReached);
    for (NavigationAgent* a : agents)
        EXPECT_LE(FlatDistance(a->Node().Position(), target.Position()), 0.1f + 1e-4f);
}

TEST(NavigationAgent, StoppedAgentHaltsAtOnceAndWalksOnWhenUnstopped) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    NavigationAgent& agent = s.Agent("Drone", {-6, 0, 0});
    agent.SetDestination({6, 0, 0});
    Navigation::Rescan();
    s.Run(1);

    agent.SetStopped(true);
    // Read before another frame is stepped, so any coasting after the stop would show up as
    // distance from this point.
    Vec3 stoppedAt = agent.Node().Position();
    s.Run(0.5f);
    EXPECT_LT(FlatDistance(agent.Node().Position(), stoppedAt), 1e-4f);
    EXPECT_FALSE(agent.ReachedDestination());

    agent.SetStopped(false);
    // No destination is set again: the one given before the stop must survive it.
    EXPECT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));
}

// An agent standing at its destination is out of the crowd's way: it still stands on the
// grid, is moved from outside like any other, and sets off from where it stands.
TEST(NavigationAgent, AnArrivedAgentStandsOnTheGridAndSetsOffFromWhereItIs) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    NavigationAgent& agent = s.Agent("Drone", {-6, 0, 0});
    agent.SetDestination({0, 0, 0});
    Navigation::Rescan();
    ASSERT_TRUE(s.RunUntil(5, [&] { return agent.ReachedDestination(); }));
    // Stepping on after the arrival checks the settled state rather than the frame of arrival
    // itself.
    s.Run(0.5f);
    EXPECT_TRUE(agent.IsOnGrid());
    EXPECT_EQ(agent.Velocity(), Vec3{});
    EXPECT_EQ(s.navigation.MovingAgents(), 0);

    // Moves the node directly, without telling the agent. The next step has to notice that the
    // node is 6 m from its destination, withdraw the arrival and start the walk back from there.
    agent.Node().SetPosition({0, 0, 6});
    s.world.Step(kFrame);
    EXPECT_LT(FlatDistance(agent.Node().Position(), {0, 0, 6}), agent.MaxSpeed() * kFrame + 1e-3f)
        << "set off from where it was put";
    EXPECT_FALSE(agent.ReachedDestination());
    EXPECT_TRUE(s.RunUntil(5, [&] { return agent.ReachedDestination(); })) << "back to where it was sent";

    agent.SetDestination({6, 0, -6});
    // The count of moving agents is read after a step, which gives the crowd a frame to take the
    // standing agent up again.
    s.world.Step(kFrame);
    EXPECT_EQ(s.navigation.MovingAgents(), 1);
    EXPECT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));
    EXPECT_LE(FlatDistance(agent.Node().Position(), {6, 0, -6}), 0.1f + 1e-4f);
}

// Ways of putting an agent somewhere else in the middle of a walk.
struct MoveCase {
    const char* name;
    // Must leave the agent's node at the given world position, whatever way it takes there.
    std::function<void(NavigationAgent&, Vec3)> move;
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}
class MovedAgent : public testing::TestWithParam<MoveCase> {};

// The new place is 6 m to the side of the straight walk. One frame later the agent may be at most
// one frame's travel from it, so a step that put it back on its old path would fail. The walk must
// then end at the old destination, which is not set again.
TEST_P(MovedAgent, WalksOnFromWhereItWasPut) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    NavigationAgent& agent = s.Agent("Drone", {-6, 0, 0});
    agent.SetDestination({6, 0, 0});
    Navigation::Rescan();
    s.Run(0.5f);

    const Vec3 elsewhere{0, 0, 6};
    GetParam().move(agent, elsewhere);
    s.world.Step(kFrame);
    EXPECT_LT(FlatDistance(agent.Node().Position(), elsewhere), agent.MaxSpeed() * kFrame + 1e-3f);

    EXPECT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));
    EXPECT_LE(FlatDistance(agent.Node().Position(), {6, 0, 0}), 0.1f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MovedAgent,
    testing::Values(MoveCase{"Teleport", [](NavigationAgent& a, Vec3 p) { a.Teleport(p); }},
                    MoveCase{"NodeMoved", [](NavigationAgent& a, Vec3 p) { a.Node().SetPosition(p); }},
                    // The node is put under a turned holder, which is then moved.
                    MoveCase{"ParentMoved", [](NavigationAgent& a, Vec3 p) {
                                 SceneNode& holder = Scene::CreateNode("Holder");
                                 holder.SetRotation(Quat::Euler({0, 90, 0}));
                                 a.Node().SetParent(&holder, true);
                                 // The offset is measured in world space after the reparenting, so
                                 // shifting the holder by it lands the node on p. The node's own
                                 // local position is not touched by this last move, and because
                                 // the holder is turned, local and world axes do not agree.
                                 holder.SetPosition(holder.Position() + (p - a.Node().Position()));
                             }}));

TEST(NavigationAgent, NodeTurnsToFaceItsMovement) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    NavigationAgent& agent = s.Agent("Drone", {-6, 0, 0});
    agent.Node().SetRotation(Quat::Euler({0, 180, 0}));  // facing -z
    agent.SetDestination({6, 0, 0});
    Navigation::Rescan();
    // The agent starts 90 degrees away from its direction of travel and has one second to turn. A
    // dot product above 0.99 means it faces within about 8 degrees of +x.
    s.Run(1);

    EXPECT_GT(Dot(agent.Node().Forward(), Vec3::Right()), 0.99f);
}

// Disabling the agent, deactivating its node or destroying it takes it out of the crowd;
// the other agents walk on.
struct LeaveCase {
    const char* name;
    std::function<void(NavigationAgent&)> leave;
    std::function<void(NavigationAgent&)> comeBack;  // empty: gone for good
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}
class LeavingAgent : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingAgent, StandsStillWhileOutOfTheCrowd) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    SceneNode& target = s.Marker("Target", {6, 0, 0});
    NavigationAgent& leaving = s.Follower("Leaving", {-6, 0, 2}, target);
    NavigationAgent& staying = s.Follower("Staying", {-6, 0, -2}, target);
    Navigation::Rescan();
    s.Run(0.5f);

    // A copy taken before the agent leaves, since in the destroyed case the node can't be asked
    // afterwards.
    Vec3 leftAt = leaving.Node().Position();
    GetParam().leave(leaving);
    EXPECT_TRUE(s.RunUntil(10, [&] { return staying.ReachedDestination(); }));
    // An empty comeBack marks the destroyed agent. Returning here keeps the lines below from using
    // a reference to an object that is gone.
    if (!GetParam().comeBack) return;

    EXPECT_LT(FlatDistance(leaving.Node().Position(), leftAt), 1e-4f);
    EXPECT_FALSE(leaving.IsOnGrid());
    GetParam().comeBack(leaving);
    // The agent gets no new target on its return: its destination setter still holds the one it
    // was built with.
    EXPECT_TRUE(s.RunUntil(10, [&] { return leaving.ReachedDestination(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingAgent,
    testing::Values(LeaveCase{"Disabled", [](NavigationAgent& a) { a.SetEnabled(false); },
                              [](NavigationAgent& a) { a.SetEnabled(true); }},
                    LeaveCase{"NodeDeactivated", [](NavigationAgent& a) { a.Node().SetActive(false); },
                              [](NavigationAgent& a) { a.Node().SetActive(true); }},
                    LeaveCase{"Destroyed", [](NavigationAgent& a) { Scene::Destroy(a.Node()); }, {}}));

}  // namespace

namespace {

// Built by hand because NavigationScene adds the service before anything else. Here the agent and
// its destination exist first, and the service must pick both up when it is added.
TEST(NavigationAgent, ServiceAddedAfterTheSceneTakesItsAgents) {
    engine::World world;
    SceneNode& floor = Scene::CreateNode("Floor");
    // The slab is 0.2 m thick and centred at -0.1, which puts its top at y = 0, where the agent
    // stands.
    floor.SetPosition({0, -0.1f, 0});
    auto& box = floor.AddComponent<BoxCollider>();
    box.size = {20, 0.2f, 20};
    box.walkable = true;
    SceneNode& drone = Scene::CreateNode("Drone");
    drone.SetPosition({-6, 0, 0});
    NavigationAgent& agent = drone.AddComponent<NavigationAgent>();
    agent.SetDestination({6, 0, 0});

    world.AddSystem<engine::NavigationSystem>();
    Navigation::Rescan();
    // 600 frames are ten seconds at 60 frames per second.
    for (int frame = 0; frame < 600 && !agent.ReachedDestination(); ++frame) world.Step(kFrame);

    EXPECT_TRUE(agent.ReachedDestination());
}

}  // namespace

namespace {

// What the navigation keeps of an agent is that agent's: its arrival outlasts a disable, and
// an agent made later in the same object slot starts without it.
TEST(NavigationAgent, ArrivalBelongsToItsAgent) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    NavigationAgent& agent = s.Agent("Drone", {-2, 0, 0});
    Navigation::Rescan();
    agent.SetDestination({2, 0, 0});
    ASSERT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));
    agent.SetEnabled(false);
    EXPECT_TRUE(agent.ReachedDestination());
    agent.SetEnabled(true);
    // Steps a few frames after the agent is enabled again, so its return to the crowd is covered
    // and not just the flag right after the call.
    s.Run(0.1f);
    EXPECT_TRUE(agent.ReachedDestination());

    // The node and the id are fetched while the agent still exists. The reference to it must not
    // be used once it has been destroyed.
    SceneNode& drone = agent.Node();
    const ObjectId was = agent.Id();
    Scene::DestroyImmediate(agent);
    NavigationAgent& next = drone.AddComponent<NavigationAgent>();
    ASSERT_EQ(next.Id().index, was.index);  // the slot is reused, so the state must not be
    EXPECT_FALSE(next.ReachedDestination());
}

}  // namespace
