// The navigation hot paths: one crowd step of 100 walking agents, and a full rescan of a
// 40 m x 40 m level. The raw library's crowd step on the same grid is measured beside ours.

#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Also the capacity given to the raw crowd, which therefore has exactly one slot per agent.
constexpr int kAgents = 100;

void Box(Vec3 position, Vec3 size, bool walkable) {
    SceneNode& node = Scene::CreateNode("Box");
    node.SetPosition(position);
    auto& box = node.AddComponent<BoxCollider>();
    box.size = size;
    box.walkable = walkable;
}

// A 40 m x 40 m floor with a few machines and shelves standing on it.
void BuildLevel() {
    // The centre lies 0.1 below zero and the box is 0.2 high, so the walking surface is at y = 0.
    // The obstacles are centred at y = 1 and 2 high, so they stand on it.
    Box({0, -0.1f, 0}, {40, 0.2f, 40}, true);
    const Vec3 obstacles[][2] = {{{-10, 1, -10}, {4, 2, 4}}, {{10, 1, -10}, {3, 2, 6}},
                                 {{0, 1, 0}, {6, 2, 2}},     {{-10, 1, 10}, {2, 2, 8}},
                                 {{10, 1, 10}, {5, 2, 3}},   {{0, 1, 14}, {8, 2, 1}}};
    for (const auto& o : obstacles) Box(o[0], o[1], false);
}

// Destinations spread over the floor, away from the obstacles; agent i walks between two.
Vec3 Spot(int i) {
    const Vec3 spots[] = {{-16, 0, -16}, {16, 0, -16}, {-16, 0, 16}, {16, 0, 16}, {0, 0, -16},
                          {0, 0, 8},     {-16, 0, 0},  {16, 0, 0},   {-5, 0, -5}, {5, 0, 5}};
    // The index wraps, so callers may keep counting up: Spot(13) is entry 3. It must not be
    // negative.
    return spots[i % 10];
}

// Times one AfterEachFrame plus a new goal for each agent that has arrived, with avoidance off and
// on. The walks are spelled out by index so that BM_RawCrowdStep can repeat them.
void BM_CrowdStep(benchmark::State& state) {
    engine::World world;
    auto& navigation = world.AddSystem<engine::NavigationSystem>();
    BuildLevel();
    std::vector<NavigationAgent*> agents;
    std::vector<int> legs(kAgents, 0);
    for (int i = 0; i < kAgents; ++i) {
        SceneNode& node = Scene::CreateNode("Drone");
        // Ten agents share each spot, so an offset of up to 1.8 m in x and 1.2 m in z spreads them
        // out. Agent 10 uses spot 0 like agent 0, but starts 0.9 m further along x.
        node.SetPosition(Spot(i) +
                         Vec3{static_cast<float>(i % 7) * 0.3f, 0, static_cast<float>(i % 5) * 0.3f});
        auto& agent = node.AddComponent<NavigationAgent>();
        NavigationAgentSettings tuning = agent.Settings();
        tuning.avoidOtherAgents = state.range(0) != 0;
        agent.SetSettings(tuning);
        // The first goal lies three entries ahead in the table, and each arrival moves it one
        // further. Agent 8 starts at entry 8, heads for entry 1, then 2, then 3.
        agent.SetDestination(Spot(i + 3));
        agents.push_back(&agent);
    }
    Navigation::Rescan();
    for (int i = 0; i < 120; ++i) navigation.AfterEachFrame(kFrame);  // everyone under way

    for (auto _ : state) {
        navigation.AfterEachFrame(kFrame);
        for (int i = 0; i < kAgents; ++i)
            if (agents[i]->ReachedDestination()) agents[i]->SetDestination(Spot(i + 3 + ++legs[i]));
    }
}
BENCHMARK(BM_CrowdStep)->ArgName("avoiding")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The library alone on the same grid: the crowd's update, nothing of ours around it.
void BM_RawCrowdStep(benchmark::State& state) {
    // The world is here only to supply the mesh. It is declared before the crowd and so destroyed
    // after it, which matters because the crowd uses the mesh without owning it.
    engine::World world;
    auto& navigation = world.AddSystem<engine::NavigationSystem>();
    BuildLevel();
    Navigation::Rescan();
    // Memory from dtAllocCrowd has to go back through dtFreeCrowd, so the pointer carries that
    // function as its deleter.
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    crowd->init(kAgents, 0.4f, const_cast<dtNavMesh*>(navigation.Mesh()));
    // Slot 0 is copied, changed and written back, which keeps its other defaults. The agents use
    // this slot because their zeroed parameters select avoidance type 0.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;  // as the navigation system sets it
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    dtCrowdAgentParams params{};
    params.radius = 0.4f;
    params.height = 2.0f;
    params.maxAcceleration = 40.0f;
    params.maxSpeed = 3.5f;
    // With avoidance the range is 4.8 m. Without it a tiny positive range leaves practically no
    // neighbours to gather, so that work drops out of the figure too.
    params.collisionQueryRange = state.range(0) ? 0.4f * 12 : 1e-6f;
    params.pathOptimizationRange = 0.4f * 30;
    // Has an effect only when the separation flag is set, so it can stay the same for both rows.
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (state.range(0)) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const float extents[3] = {2.4f, 2.0f, 2.4f};
    dtQueryFilter filter;
    // The crowd wants a polygon as well as a point, so the spot is first moved to the nearest
    // place on the mesh, searched within 2.4 m sideways and 2 m up or down.
    auto request = [&](int index, Vec3 spot) {
        const float p[3] = {spot.x, spot.y, spot.z};
        float nearest[3];
        dtPolyRef ref = 0;
        crowd->getNavMeshQuery()->findNearestPoly(p, extents, &filter, &ref, nearest);
        crowd->requestMoveTarget(index, ref, nearest);
    };
    std::vector<int> legs(kAgents, 0);
    std::vector<Vec3> goals(kAgents);
    for (int i = 0; i < kAgents; ++i) {
        Vec3 at = Spot(i) + Vec3{static_cast<float>(i % 7) * 0.3f, 0, static_cast<float>(i % 5) * 0.3f};
        const float p[3] = {at.x, at.y, at.z};
        goals[static_cast<std::size_t>(i)] = Spot(i + 3);
        // A fresh crowd hands out its slots in order, so agent i gets index i. The step below
        // relies on this when it passes i to getAgent and request.
        request(crowd->addAgent(p, &params), goals[static_cast<std::size_t>(i)]);
    }
    // The same work as ours: a new leg for every agent that has arrived.
    auto step = [&] {
        crowd->update(kFrame, nullptr);
        for (int i = 0; i < kAgents; ++i) {
            const float* p = crowd->getAgent(i)->npos;
            Vec3& goal = goals[static_cast<std::size_t>(i)];
            const float dx = p[0] - goal.x, dz = p[2] - goal.z;
            // Squared distances save a root: 0.01 is a radius of 0.1 m. Height is left out, so an
            // agent 0.05 m off in both x and z (0.005) has arrived, and one 0.2 m off in x (0.04)
            // has not.
            if (dx * dx + dz * dz > 0.01f) continue;
            goal = Spot(i + 3 + ++legs[static_cast<std::size_t>(i)]);
            request(i, goal);
        }
    };
    // Two simulated seconds at 60 frames each, as in BM_CrowdStep, so both start measuring at the
    // same point of the walk.
    for (int i = 0; i < 120; ++i) step();

    for (auto _ : state) step();
}
BENCHMARK(BM_RawCrowdStep)->ArgName("avoiding")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Repeats the full rescan on a level that does not change, with no agents and with 100. Setup is
// outside the loop, so only the rescan is timed.
void BM_Rescan(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::NavigationSystem>();
    BuildLevel();
    for (int i = 0; i < state.range(0); ++i) {
        SceneNode& node = Scene::CreateNode("Drone");
        node.SetPosition(Spot(i));
        node.AddComponent<NavigationAgent>().SetDestination(Spot(i + 3));
    }
    for (auto _ : state) Navigation::Rescan();
}
BENCHMARK(BM_Rescan)->ArgName("agents")->Arg(0)->Arg(kAgents)->Unit(benchmark::kMillisecond);

}  // namespace
