// The path grid: rebuilt from the active colliders in one call, with its settings, and
// answering bad content with a log line and a usable grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/LogSink.h"
#include "tests/engine/navigation/NavigationScene.h"

namespace {

TEST(PathGrid, RescanAfterNewFloorOpensMakesItsTargetReachable) {
    NavigationScene s;
    s.Floor("Old", -10, -5, 0, 5);
    // The two floors meet at x = 0. This one is inactive during the first scan, so the target at x
    // = 8 starts out off the grid.
    SceneNode& opened = s.Floor("Opened", 0, -5, 10, 5);
    opened.SetActive(false);
    SceneNode& target = s.Marker("Target", {8, 0, 0});
    NavigationAgent& agent = s.Follower("Drone", {-8, 0, 0}, target);
    Navigation::Rescan();

    EXPECT_FALSE(s.RunUntil(5, [&] { return agent.ReachedDestination(); }));
    // With nowhere to go beyond the old floor, the agent must not have crossed its edge.
    EXPECT_LT(agent.Node().Position().x, 0.0f);

    opened.SetActive(true);
    const Vec3 before = agent.Node().Position();
    Navigation::Rescan();
    EXPECT_TRUE(agent.IsOnGrid());
    // Compared exactly and before any frame is stepped: a rescan on its own must not shift an
    // agent.
    EXPECT_EQ(agent.Node().Position(), before);

    // The follower is not given its target again, so the path must be planned anew on the grown
    // grid.
    EXPECT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));
    EXPECT_LE(FlatDistance(agent.Node().Position(), target.Position()), 0.1f + 1e-4f);
}

// A wall put across a walk: the rescan rebuilds only the tiles around it, over the frames that
// follow, and the agent takes the way round once they are in.
TEST(PathGrid, RescanRebuildsOnlyTheTilesThatChangedAndAgentsPlanAgain) {
    NavigationScene s;
    s.Floor("Floor", -20, -20, 20, 20);
    SceneNode& target = s.Marker("Target", {15, 0, 0});
    NavigationAgent& agent = s.Follower("Drone", {-15, 0, 0}, target);
    Navigation::Rescan();
    const dtNavMesh* mesh = s.navigation.Mesh();
    // A second scan of an unchanged level must queue no tiles and keep the same mesh object.
    Navigation::Rescan();
    EXPECT_EQ(s.navigation.PendingTiles(), 0u) << "nothing changed";
    EXPECT_EQ(s.navigation.Mesh(), mesh);
    s.Run(0.5f);
    // Asserted because the rest means nothing unless the agent is still on its way when the wall
    // goes up.
    ASSERT_FALSE(agent.ReachedDestination());

    // The wall covers x from 4.5 to 5.5 and z from -8 to 8, across the agent's line at z = 0. The
    // floor reaches to 20, which leaves a way round either end.
    s.Block("Wall", {5, 0, 0}, {1, 1, 16});
    Navigation::Rescan();
    const std::size_t pending = s.navigation.PendingTiles();
    EXPECT_GT(pending, 0u);
    EXPECT_LT(pending, 16u) << "the wall's tiles and their neighbours, not the floor's 49";
    EXPECT_EQ(s.navigation.Mesh(), mesh) << "the same grid, rebuilt in place";
    Vec3 onGrid;
    // A reach of only 0.1 m sideways, so a hit means the grid covers the spot itself. Once the
    // wall is cut out, the nearest free ground is at least 0.5 m away and the same query must
    // fail.
    const Vec3 near{0.1f, 1, 0.1f};
    EXPECT_TRUE(s.navigation.ClosestPoint({5, 0, 0}, near, onGrid)) << "the old tiles stand until rebuilt";
    // Queued tiles are worked off while the world steps, so the grid has to be given frames before
    // it shows the wall.
    EXPECT_TRUE(s.RunUntil(1, [&] { return s.navigation.PendingTiles() == 0; }));
    EXPECT_FALSE(s.navigation.ClosestPoint({5, 0, 0}, near, onGrid)) << "the wall is cut out";

    float widest = 0;
    EXPECT_TRUE(s.RunUntil(
        20, [&] { return agent.ReachedDestination(); },
        [&] { widest = std::max(widest, std::fabs(agent.Node().Position().z)); }));
    EXPECT_GT(widest, 8.0f) << "round the wall";
    EXPECT_LE(FlatDistance(agent.Node().Position(), target.Position()), 0.1f + 1e-4f);
}

// The target's floor is on the grid but not joined to the agent's: the agent goes as near as
// it can and never counts as arrived.
TEST(PathGrid, TargetOnUnjoinedFloorIsNeverReached) {
    NavigationScene s;
    s.Floor("Near", -10, -5, 0, 5);
    s.Floor("Across", 1.5f, -5, 10, 5);
    SceneNode& target = s.Marker("Target", {3, 0, 0});
    NavigationAgent& agent = s.Follower("Drone", {-8, 0, 0}, target);
    Navigation::Rescan();

    EXPECT_FALSE(s.RunUntil(8, [&] { return agent.ReachedDestination(); }));
    EXPECT_GT(agent.Node().Position().x, -1.0f);
    EXPECT_LT(agent.Node().Position().x, 0.0f);
}

TEST(PathGrid, DeactivatedFloorIsGoneAfterRescan) {
    NavigationScene s;
    SceneNode& floor = s.Floor("Floor", -10, -5, 10, 5);
    NavigationAgent& agent = s.Agent("Drone", {-8, 0, 0});
    Navigation::Rescan();
    EXPECT_TRUE(agent.IsOnGrid());

    // The capture starts after the first, successful scan, so the error it finds belongs to the
    // second.
    engine::LogCapture log;
    floor.SetActive(false);
    Navigation::Rescan();
    // No frame is stepped in between: the agent must lose its place on the grid within the rescan
    // itself.
    EXPECT_FALSE(agent.IsOnGrid());
    EXPECT_TRUE(log.HasError("Navigation: no walkable collider is active; the path grid is empty"));
}

// A wall across the floor with a 1.2 m gap: agents fit through while the grid keeps less
// than 0.6 m from walls.
struct RadiusCase {
    // At 0.4 the grid keeps a strip 1.2 - 2 * 0.4 = 0.4 m wide open between the walls. At 0.7 the
    // two margins need 1.4 m and close the gap.
    float agentRadius;
    bool passes;
};
class GapForRadius : public testing::TestWithParam<RadiusCase> {};

TEST_P(GapForRadius, GridSettingsOfThePathGridComponentApply) {
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    // Spans z from -10 to -0.6, and its partner 0.6 to 10. Both reach the edge of the floor, so
    // the gap is the one way across.
    s.Block("WallSouth", {0, 0, -5.3f}, {1, 2, 9.4f});
    s.Block("WallNorth", {0, 0, 5.3f}, {1, 2, 9.4f});
    SceneNode& target = s.Marker("Target", {5, 0, 0});
    NavigationAgent& agent = s.Follower("Drone", {-5, 0, 0}, target);
    auto& grid = s.Marker("Pathfinder", {}).AddComponent<PathGrid>();
    // Set before the scan, which is started through the component so that its settings are the
    // ones used.
    grid.settings.agentRadius = GetParam().agentRadius;
    grid.Scan();

    EXPECT_EQ(s.RunUntil(10, [&] { return agent.ReachedDestination(); }), GetParam().passes);
    // Also checks where the agent ended up: when the gap is closed it must still be on the near
    // side of the walls.
    EXPECT_EQ(agent.Node().Position().x > 0, GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Radii, GapForRadius,
                         testing::Values(RadiusCase{0.4f, true}, RadiusCase{0.7f, false}));

// Bad content: each case is logged, and the floor is still walked on.
struct BadCase {
    const char* name;
    // Called before the scan with the level and the settings the scan will get; a case damages one
    // or the other.
    std::function<void(NavigationScene&, PathGridSettings&)> spoil;
    std::string error;
};
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}
class BadContent : public testing::TestWithParam<BadCase> {};

TEST_P(BadContent, IsLoggedAndTheGridStillWorks) {
    // Declared ahead of the scene so that it also catches errors logged while the content is being
    // set up, not just those from the scan.
    engine::LogCapture log;
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    NavigationAgent& agent = s.Agent("Drone", {-6, 0, 0});
    agent.SetDestination({6, 0, 0});
    PathGridSettings settings;
    GetParam().spoil(s, settings);
    Navigation::Rescan(settings);

    EXPECT_TRUE(log.HasError(GetParam().error)) << (log.Errors().empty() ? "" : log.Errors().front());
    // Logging is not enough: the fallback named in the message must give a grid that can carry the
    // agent across the floor.
    EXPECT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));
}

// Each comparison with NaN such as value <= 0 is false, so a range check written that way lets it
// through. The cases below cover that for a setting, a collider and an agent.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, BadContent,
    testing::Values(
        BadCase{"NegativeCellSize", [](NavigationScene&, PathGridSettings& g) { g.cellSize = -1; },
                "Navigation: path grid cellSize must be > 0 (got -1); using 0.2"},
        BadCase{"SteepSlope", [](NavigationScene&, PathGridSettings& g) { g.maxSlope = 95; },
                "Navigation: path grid maxSlope must be between 0 and 89 (got 95); using 45"},
        BadCase{"HeightNotANumber", [](NavigationScene&, PathGridSettings& g) { g.agentHeight = kNaN; },
                "Navigation: path grid agentHeight must be > 0 (got nan); using 2"},
        BadCase{
            "ColliderNotANumber",
            [](NavigationScene& s, PathGridSettings&) {
                // The broken block sits in the middle of the agent's walk. Its height is a proper
                // number, so the position worked out from it is too, and the size alone is bad.
                s.Block("Broken", {0, 0, 0}, {kNaN, 1, 1});
            },
            "Navigation: the collider on 'Broken' has a position or size that is not a number; it is left out of the path grid"},
        BadCase{"AgentRadiusNotANumber",
                [](NavigationScene& s, PathGridSettings&) {
                    NavigationAgent& other = s.Agent("Other", {0, 0, 5});
                    // Works on a copy of the agent's current settings, so the radius is the one
                    // value that changes.
                    NavigationAgentSettings tuning = other.Settings();
                    tuning.radius = kNaN;
                    other.SetSettings(tuning);
                },
                "Navigation: agent 'Other' radius must be > 0 (got nan); using 0.4"}));

// A floor left far away would make the voxel grid enormous; the grid is coarsened instead.
TEST(PathGrid, StrayFloorFarAwayCoarsensTheGridAndSaysSo) {
    engine::LogCapture log;
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    // Together the floors reach from -10 to 100010 on both axes, the 100020 m in the message. At a
    // cell size of 0.2 that would be 500100 cells along each side.
    s.Floor("Stray", 1e5f, 1e5f, 1e5f + 10, 1e5f + 10);
    NavigationAgent& agent = s.Agent("Drone", {-6, 0, 0});
    Navigation::Rescan();

    EXPECT_TRUE(log.HasError(
        "Navigation: the level spans 100020 x 100020 m, too much for cellSize 0.2; scanning with cellSize"))
        << (log.Errors().empty() ? "" : log.Errors().front());
    s.Run(0.1f);
    // The agent has no destination, so its x must stay exactly where it was put, even on the much
    // coarser grid.
    EXPECT_EQ(agent.Node().Position().x, -6.0f);
}

// An obstacle far from every floor changes nothing.
TEST(PathGrid, ObstacleAwayFromTheFloorsIsOfNoConcern) {
    engine::LogCapture log;
    NavigationScene s;
    s.Floor("Floor", -10, -10, 10, 10);
    // As far out as the stray floor in the test above, but not walkable. If obstacles counted
    // towards the extent of the grid, the same coarsening error would be logged, and the empty log
    // at the end rules that out.
    s.Block("Stray", {1e5f, 0, 1e5f}, {1, 1, 1});
    NavigationAgent& agent = s.Agent("Drone", {-6, 0, 0});
    agent.SetDestination({6, 0, 0});
    Navigation::Rescan();

    EXPECT_TRUE(s.RunUntil(10, [&] { return agent.ReachedDestination(); }));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(PathGrid, WorldWithoutNavigationServiceLogsTheRescan) {
    engine::LogCapture log;
    // Not used by name again, but it has to be alive: the rescan call takes no world and must find
    // this one, see that it has no navigation service and log that.
    engine::World world;
    Navigation::Rescan();
    EXPECT_TRUE(
        log.HasError("Navigation: this world has no navigation service; the path grid was not scanned"));
}

}  // namespace
