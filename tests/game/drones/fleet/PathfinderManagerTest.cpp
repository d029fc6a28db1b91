// The path-grid service: ground that comes into play with an unlock is walkable for drones.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "game/drones/fleet/PathfinderManager.h"
#include "tests/game/drones/DroneWorld.h"

namespace {

// Sends a drone towards a goal on a floor that starts inactive and checks that it gets there only
// once that floor is opened and an unlock signal is raised. UnlockScene builds the floors, the
// path service and the agent, then resets the level and scans, so the first grid lacks the locked
// floor. Each test then activates the floor, raises a signal and asks Arrives whether the drone
// made it.
float FlatDistance(Vec3 a, Vec3 b) {
    return Vec2{a.x - b.x, a.z - b.z}.Magnitude();
}

// A drone on a first floor, and a second floor beyond it that an unlock opens.
struct UnlockScene {
    explicit UnlockScene(bool withGrid) {
        game.Floor("Floor", -6, -3, 6, 3);
        locked = &game.Floor("LockedFloor", 6, -3, 16, 3);
        // The floors meet at x = 6, so the way from -4 to the goal at 13 has no gap once this one
        // is active.
        locked->SetActive(false);
        goal = &game.Marker("Goal", {13, 0, 0});
        SceneNode& service = Scene::CreateNode("Pathfinder", &game.Level());
        // Added before the manager, so the grid is already on the node when the manager looks for
        // it.
        if (withGrid) service.AddComponent<PathGrid>();
        pathfinder = &service.AddComponent<PathfinderManager>();
        SceneNode& droneNode = game.Marker("Drone", {-4, 0, 0});
        agent = &droneNode.AddComponent<NavigationAgent>();
        droneNode.AddComponent<DestinationSetter>().SetTarget(goal);
        game.ResetLevel();
        pathfinder->RescanArea();
        game.Step();
    }
    bool Arrives() {
        // The agent's own report is not enough: it must also stand within 0.2 of the goal,
        // measured without height.
        return game.RunUntil(12, [&] { return agent->ReachedDestination(); }) &&
               FlatDistance(agent->Node().Position(), goal->Position()) < 0.2f;
    }

    DroneWorld game;
    SceneNode* locked = nullptr;
    SceneNode* goal = nullptr;
    PathfinderManager* pathfinder = nullptr;
    NavigationAgent* agent = nullptr;
};

TEST(PathfinderManagerTest, EveryUnlockThatOpensGroundMakesItWalkable) {
    struct Case {
        const char* signal;
        Signal<>* raised;
    };
    const Case cases[] = {
        {"package machine", &EventBus::OnPackageMachineUnlock},
        {"item collect area", &EventBus::OnItemCollectAreaUnlock},
        {"box drop area", &EventBus::OnBoxDropAreaUnlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        UnlockScene s(true);
        s.game.Run(3);
        EXPECT_FALSE(s.agent->ReachedDestination()) << "the locked ground is not on the grid yet";
        // The floor is active before the signal goes out, so a scan run in answer to it finds the
        // new ground.
        s.locked->SetActive(true);
        c.raised->Raise();
        EXPECT_TRUE(s.Arrives());
    }
}

TEST(PathfinderManagerTest, WithoutAPathGridOnItsNodeItSaysSoAndScansWithTheDefaults) {
    // Created before the scene because the error is logged while the scene is being built.
    engine::LogCapture log;
    UnlockScene s(false);
    EXPECT_TRUE(log.HasError(
        "PathfinderManager on 'Pathfinder': no PathGrid on its node; the path grid is scanned with default settings"));
    s.locked->SetActive(true);
    EventBus::OnPackageMachineUnlock.Raise();
    EXPECT_TRUE(s.Arrives());
}

}  // namespace
